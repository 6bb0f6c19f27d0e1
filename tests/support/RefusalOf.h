#pragma once
// The message of the Refusal an action throws, or an empty text when it throws none.
#include "Errors.h"

#include <functional>

inline QString refusalOf(const std::function<void()>& act)
{
    try {
        act();
    } catch (const Refusal& r) {
        return r.text();
    }
    return {};
}

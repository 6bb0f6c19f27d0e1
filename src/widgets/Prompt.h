#pragma once

#include "CommonTexts.h"
// Every message box of the program goes through a Prompt, so that tests can answer
// the questions and read the texts instead of blocking on a modal box.
#include <QString>

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void info(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // A Yes/No question, No being the default; true for Yes.
    virtual bool confirm(const QString& text, const QString& title = CommonTexts::xacNhan()) = 0;
    // Có / Không / Hủy, Có being the default and Esc Hủy.
    enum class Answer { Yes, No, Cancel };
    virtual Answer choose(const QString& text) = 0;
};

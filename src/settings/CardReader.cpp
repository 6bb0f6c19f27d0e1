/*
 * Collects key presses into a card number and yields it on Enter only when exactly four
 * main-keyboard digits came before.
 */
#include "CardReader.h"

bool CardReader::keyDown(const Key& key, QString& card)
{
    if (key.enter) {
        card = CardBuffer.size() == 4 ? CardBuffer : QString();
        CardBuffer.clear();
        return true;
    }
    CardBuffer += key.text;
    if (CardBuffer.size() > 4)
        CardBuffer.clear();
    if (!key.mainDigit)
        CardBuffer.clear();
    return false;
}

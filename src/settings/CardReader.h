#pragma once
// A staff-card reader types four digits and Enter into the login window. Digits of
// the main keyboard fill CardBuffer; anything else, or a fifth character, empties it.
#include <QString>

class CardReader {
public:
    struct Key {
        bool enter = false;  // Return or keypad Enter
        bool mainDigit = false;  // 0-9 of the main keyboard, not the keypad
        QString text;
    };
    // Feeds one key-down. On Enter returns true and gives in card the four digits
    // read (empty when the buffer did not hold exactly four); the buffer is emptied.
    bool keyDown(const Key& key, QString& card);
    const QString& buffer() const { return CardBuffer; }
    void reset() { CardBuffer.clear(); }

private:
    QString CardBuffer;
};

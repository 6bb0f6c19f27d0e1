#pragma once
// Records every message and answers questions from a script, so no test blocks
// on a modal box. Unscripted Yes/No questions are answered No, like the default button;
// unscripted Có/Không/Hủy questions Hủy, so that an unexpected one neither saves nor drops.
#include "Prompt.h"

#include <QStringList>
#include <QList>

class ScriptedPrompt : public Prompt {
public:
    void info(const QString& text) override { infos << text; all << text; }
    void error(const QString& text) override { errors << text; all << text; }
    bool confirm(const QString& text, const QString& title) override
    {
        questions << text;
        titles << title;
        all << text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    Answer choose(const QString& text) override
    {
        questions << text;
        all << text;
        return choices.isEmpty() ? Answer::Cancel : choices.takeFirst();
    }
    void clear() { infos.clear(); errors.clear(); questions.clear(); titles.clear(); all.clear(); }

    QList<bool> answers;
    QList<Answer> choices;
    QStringList infos, errors, questions, titles, all;
};

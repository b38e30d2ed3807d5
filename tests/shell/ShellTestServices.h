#pragma once
// The program's window services with scripted message boxes: each box answers the next queued
// reply (Cancel when none is queued) and its text is kept, so a test can drive the quit question
// and the lock box without a person.

#include <QString>
#include <QStringList>

#include <deque>

#include "shell/ZQ_ShellServices.h"

class ScriptedServices : public ZQ_ShellServices {
public:
    int runMessageBox(BoxIcon, const QString& title, const QString& text, const QString&, const QString&) override
    {
        boxes << title + "|" + text;
        if (answers.empty())
            return kCancel;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void showTip(const QString& text, const QPoint& topLeft, const QSize& size, int lifeMs) override
    {
        tips << text;
        ZQ_ShellServices::showTip(text, topLeft, size, lifeMs);
    }
    void showLoginDlg() override
    {
        ++loginShown;
        ZQ_ShellServices::showLoginDlg();
    }
    std::deque<int> answers;
    QStringList boxes;
    QStringList tips;
    int loginShown = 0;
};

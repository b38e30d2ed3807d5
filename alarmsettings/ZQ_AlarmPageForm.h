#pragma once
// What the forms of the alarm dialog's field pages share: a named child, and the page's frame of a
// stacked widget whose first page (the one shown) holds a resizable scroll area; the second page is
// empty. User-interface thread only.
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

namespace alarmform {

template <class T>
T* make(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

struct PageShell {
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_p2p_montionDetect = nullptr;
    QWidget* page_2 = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* contents = nullptr;  // the scroll area's widget
};

// Names the form (when it has no name), sizes it and builds the shell in a horizontal layout
// without margins.
inline PageShell buildShell(QWidget* form, const char* formName, int width, int height)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QLatin1String(formName));
    form->resize(width, height);
    auto* outer = new QHBoxLayout(form);
    outer->setSpacing(1);
    outer->setContentsMargins(0, 0, 0, 0);
    PageShell s;
    s.stackedWidget = make<QStackedWidget>(form, "stackedWidget");
    s.page_p2p_montionDetect = make<QWidget>(nullptr, "page_p2p_montionDetect");
    s.page_2 = make<QWidget>(nullptr, "page_2");
    s.stackedWidget->addWidget(s.page_p2p_montionDetect);
    s.stackedWidget->addWidget(s.page_2);
    s.stackedWidget->setCurrentIndex(0);
    outer->addWidget(s.stackedWidget);
    auto* pageLayout = new QVBoxLayout(s.page_p2p_montionDetect);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    s.scrollArea = make<QScrollArea>(s.page_p2p_montionDetect, "scrollArea");
    s.scrollArea->setWidgetResizable(true);
    pageLayout->addWidget(s.scrollArea);
    s.contents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    s.scrollArea->setWidget(s.contents);
    return s;
}

}  // namespace alarmform

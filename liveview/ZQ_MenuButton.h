#pragma once

#include <QPushButton>
#include <QString>

class QAction;
class QMenu;

// The resolution button of a live cell's control bar: a push button whose click opens its own
// menu just above itself (the bar sits on the cell's bottom edge, so a menu below would leave the
// cell); the chosen entry is passed on as triggered(). Hiding the button closes an open menu.
//
// User-interface thread only.
class ZQ_MenuButton : public QPushButton {
    Q_OBJECT
public:
    explicit ZQ_MenuButton(const QString& text, QWidget* parent = nullptr);
    ~ZQ_MenuButton() override;

    QAction* addMenuItem(const QString& text);
    void addMenuAction(QAction* action);
    void clearAction();
    void refreshTheUI() {}
    QMenu* menu() const { return m_pMenu; }

signals:
    void triggered(QAction* action);

public slots:
    void OnClicked();

protected:
    void hideEvent(QHideEvent* event) override;
    // Swallowed: the button's look is its style sheet's alone.
    void changeEvent(QEvent* event) override;

private:
    QMenu* m_pMenu = nullptr;  // child of the button
};

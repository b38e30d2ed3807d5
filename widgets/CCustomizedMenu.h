#pragma once

#include <QMenu>

class CMainWindowSkinManager;

// The toolkit's pop-up menu: a light fixed style, 90 % opacity and rounded corners cut by a window
// mask made anew at every show. Registered with the skin registry for its lifetime.
class CCustomizedMenu : public QMenu {
    Q_OBJECT
public:
    explicit CCustomizedMenu(QWidget* parent = nullptr);
    ~CCustomizedMenu() override;

    void InitMenu();
    void SetRoundedRect();

    static QString menuStyle();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CMainWindowSkinManager* m_pSkinManager = nullptr;  // not owned
};

/*
 * Builds the page's widgets from the form and frees the form object.
 */
#include "shell/ZQ_MapWnd.h"

#include "ui_ZQ_MapWnd.h"

ZQ_MapWnd::ZQ_MapWnd(QWidget* parent) : QWidget(parent, Qt::WindowFlags()), m_pUi(new Ui::ZQ_MapWnd)
{
    m_pUi->setupUi(this);
}

ZQ_MapWnd::~ZQ_MapWnd()
{
    delete m_pUi;
}

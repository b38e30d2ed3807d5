/*
 * Loads a font file at construction and puts single characters of its first family on labels and
 * buttons. Both SetIcon overloads share m_iconFont and change its point size, so iconFont() has
 * the size last asked for.
 */
#include "widgets/IconHelper.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

IconHelper::IconHelper(QObject* parent) : IconHelper(parent, defaultFontFile()) {}

IconHelper::IconHelper(QObject* parent, const QString& fontFile) : QObject(parent)
{
    // The id is -1 when loading fails; the family list then stays empty and the default font
    // remains.
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!families.isEmpty()) {
        m_iconFont = QFont(families.first());
        m_loaded = true;
    }
}

void IconHelper::SetIcon(QLabel* label, QChar glyph, int size)
{
    if (label == nullptr)
        return;
    m_iconFont.setPointSize(size);
    // The label keeps its own copy, so a later call with another size does not alter it.
    label->setFont(m_iconFont);
    label->setText(QString(glyph));
}

void IconHelper::SetIcon(QPushButton* button, QChar glyph, int size)
{
    if (button == nullptr)
        return;
    m_iconFont.setPointSize(size);
    button->setFont(m_iconFont);
    button->setText(QString(glyph));
}

#pragma once

#include <QChar>
#include <QFont>
#include <QObject>
#include <QString>

class QLabel;
class QPushButton;

// Puts one glyph of the program's icon font (":/image/fontawesome-webfont.ttf", drawn for this
// project, glyphs at private-use code points) on a label or a button. Without the font the
// default font stays and the character is still set.
class IconHelper : public QObject {
public:
    explicit IconHelper(QObject* parent = nullptr);
    // The same with another font file (tests give a missing one).
    IconHelper(QObject* parent, const QString& fontFile);

    static QString defaultFontFile() { return QStringLiteral(":/image/fontawesome-webfont.ttf"); }

    void SetIcon(QLabel* label, QChar glyph, int size = 10);
    void SetIcon(QPushButton* button, QChar glyph, int size = 10);

    const QFont& iconFont() const { return m_iconFont; }
    bool fontLoaded() const { return m_loaded; }

private:
    QFont m_iconFont;
    bool m_loaded = false;
};

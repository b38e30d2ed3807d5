#pragma once
// A translation source (.ts) read as the language tests need it: its language attribute and every
// message by context, source text and comment, with its translation and whether lupdate left it
// unfinished. Also what a text must carry into its translation: the placeholders %1..%99 and %n and
// the accelerator mark (a single "&"; "&&" is a literal ampersand).
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace tsfile {

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;  // the first numerus form for a plural message
    bool unfinished = false;
    bool vanished = false;  // "obsolete" or "vanished": no longer in the sources
    int numerusForms = 0;   // forms of a plural message, else 0
    int emptyForms = 0;     // of those, how many are empty
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

struct File {
    QString language;
    std::vector<Message> messages;
    QString error;  // empty when the file was read whole
    QMap<QString, const Message*> byKey() const
    {
        QMap<QString, const Message*> map;
        for (const Message& m : messages)
            map.insert(m.key(), &m);
        return map;
    }
};

inline File read(const QString& path)
{
    File f;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        f.error = QStringLiteral("cannot open ") + path;
        return f;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message current;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                f.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                current = Message();
                current.context = context;
            } else if (inMessage && name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                current.unfinished = type == QLatin1String("unfinished");
                current.vanished = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                // A plural message holds <numerusform> children; a plain one its text.
                QString text;
                bool numerus = false;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters() && !numerus)
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        numerus = true;
                        const QString form = xml.readElementText();
                        if (current.numerusForms == 0)
                            current.translation = form;
                        ++current.numerusForms;
                        if (form.isEmpty())
                            ++current.emptyForms;
                    } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                        break;
                    }
                }
                if (!numerus)
                    current.translation = text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            f.messages.push_back(current);
        }
    }
    if (xml.hasError())
        f.error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return f;
}

// The placeholders (%1..%99, %n, also in the %L1 form) and accelerator marks of a text, one entry
// each time one appears, sorted.
inline QStringList marks(const QString& text)
{
    QStringList out;
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        out << QLatin1Char('%') + it.next().captured(1);
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i;  // "&&" shows one "&"
            continue;
        }
        // an entity written out in rich text ("&nbsp;", "&lt;") is no accelerator
        static const QRegularExpression entity(QStringLiteral("^&#?[A-Za-z0-9]+;"));
        if (entity.match(text.mid(i, 10)).hasMatch())
            continue;
        out << QStringLiteral("&");
    }
    out.sort();
    return out;
}

}  // namespace tsfile

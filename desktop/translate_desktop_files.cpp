// Writes the desktop entry or the AppStream metainfo from its template: each
// "%{key}" becomes the key's English text, and the line is repeated for every
// language whose catalog translates it, marked with the language as the
// format marks it ("Name[de]=" in a desktop entry, xml:lang="de" in XML).
// The English texts live here and their translations in the catalogs, so no
// text is copied between files.
//
// Usage: translate_desktop_files TEMPLATE OUTPUT CATALOG_DIR LANGUAGE...

#include "app/catalog.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Text {
    const char* key;
    Message message;
};

constexpr std::array<Text, 12> texts = {{
    //: The program's name in menus and software centres; the same as the window title.
    {"name", translatable("Desktop", "Number Tool")},
    //: What kind of program this is, shown under or beside its name in menus.
    {"genericName", translatable("Desktop", "Number Analyser")},
    //: The menu entry's tool tip: what the program does, in one line without a full stop.
    {"comment",
     translatable("Desktop", "List a number's divisors, simplify its square root, test it for primality or turn a "
                             "decimal into a fraction")},
    //: Search words for menus, each followed by a semicolon, the last one too; no spaces around the semicolons.
    {"keywords", translatable("Desktop", "factor;divisor;prime;square root;radical;surd;fraction;decimal;calculator;")},
    //: One line under the program's name in a software centre, without a full stop.
    {"summary", translatable("Desktop", "Divisors, square roots, primes and fractions of a number")},
    //: A software centre's description: the paragraph before the list of the four answers.
    {"intro", translatable("Desktop",
                           "Type a number and Number Tool answers four questions about it at the press of a button:")},
    //: A software centre's description: the first answer in the list.
    {"divisors", translatable("Desktop", "all its divisors, in ascending order;")},
    //: A software centre's description: the second answer in the list. 6√2 is the square root of 72.
    {"squareRoot", translatable("Desktop", "its simplified square root, such as 6√2 for 72;")},
    //: A software centre's description: the third answer in the list.
    {"prime", translatable("Desktop", "whether it is prime;")},
    //: A software centre's description: the last answer in the list. Write 0.75 with your language's decimal separator.
    {"fraction", translatable("Desktop", "for a decimal, the fraction it stands for, such as 3/4 for 0.75.")},
    //: A software centre's description: the paragraph after the list.
    {"buttons",
     translatable("Desktop", "The buttons follow every keystroke: each is enabled only when its answer makes sense for "
                             "the number typed, and its tool tip says why when it is not. The arithmetic is exact "
                             "32-bit integer and single-precision arithmetic, and every answer is instant.")},
    //: The caption of the software centre's screenshot.
    {"caption", translatable("Desktop", "The simplified square root of 72")},
}};

std::optional<Message> messageFor(QStringView key)
{
    for (const Text& text : texts) {
        if (key == QLatin1StringView(text.key)) {
            return text.message;
        }
    }
    return std::nullopt;
}

QString escapedForXml(const QString& text)
{
    return text.toHtmlEscaped();
}

// The template line for one language: the key marked with it, the text in
// its place. A desktop entry's line is "Key=%{key}", an XML line
// "<element>%{key}</element>".
QString translatedLine(const QString& line, qsizetype at, qsizetype end, const QString& text, const QString& language)
{
    const QString before = line.left(at);
    const QString after = line.mid(end);
    if (before.endsWith(u'=')) {
        return before.chopped(1) + u'[' + language + QStringLiteral("]=") + text + after;
    }
    const qsizetype tagEnd = before.lastIndexOf(u'>');
    return before.left(tagEnd) + QStringLiteral(" xml:lang=\"%1\"").arg(language) + before.mid(tagEnd) +
           escapedForXml(text) + after;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: translate_desktop_files TEMPLATE OUTPUT CATALOG_DIR LANGUAGE...\n", stderr);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "translate_desktop_files: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::pair<QString, std::unique_ptr<QTranslator>>> catalogs;
    for (int i = 4; i < argc; ++i) {
        auto translator = std::make_unique<QTranslator>();
        const QString language = QString::fromLocal8Bit(argv[i]);
        if (!translator->load(QStringLiteral("number-tool_") + language, QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "translate_desktop_files: no catalog for %s in %s\n", argv[i], argv[3]);
            return 1;
        }
        catalogs.emplace_back(language, std::move(translator));
    }

    QString output;
    const QStringList lines = QString::fromUtf8(input.readAll()).split(u'\n');
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        const qsizetype at = line.indexOf(QLatin1StringView("%{"));
        const qsizetype end = at < 0 ? -1 : line.indexOf(u'}', at);
        if (end < 0) {
            output += line;
            output += l + 1 < lines.size() ? QStringLiteral("\n") : QString();
            continue;
        }
        const std::optional<Message> message = messageFor(QStringView(line).mid(at + 2, end - at - 2));
        if (!message) {
            std::fprintf(stderr, "translate_desktop_files: no text for %s\n", qPrintable(line));
            return 1;
        }
        const QString english = QString::fromUtf8(message->source);
        const bool xml = !line.left(at).endsWith(u'=');
        output += line.left(at) + (xml ? escapedForXml(english) : english) + line.mid(end + 1) + u'\n';
        for (const auto& [language, translator] : catalogs) {
            const QString translation = translator->translate(message->context, message->source);
            if (!translation.isEmpty() && translation != english) {
                output += translatedLine(line, at, end + 1, translation, language) + u'\n';
            }
        }
    }

    QFile result(QString::fromLocal8Bit(argv[2]));
    if (!result.open(QIODevice::WriteOnly | QIODevice::Text) || result.write(output.toUtf8()) < 0) {
        std::fprintf(stderr, "translate_desktop_files: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

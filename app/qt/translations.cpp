// Loads the program's and Qt's catalogs for the user's language and backs the core's catalog interface with them.

#include "app/qt/translations.h"

#include "app/user_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>

namespace {

// Qt lays the application out in the direction this text's translation
// names. Qt's own catalog carries it too; this one keeps the window's
// direction right where Qt's catalog is missing.
//: Write RTL if your language is written right to left, else LTR; nothing else.
[[maybe_unused]] constexpr Message layoutDirection = translatable("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Where the build puts the program's catalogs, inside the program.
QString ownCatalog(std::string_view language)
{
    return QStringLiteral(":/i18n/number-tool_%1.qm")
        .arg(QLatin1StringView(language.data(), static_cast<qsizetype>(language.size())));
}

std::optional<std::string> environmentLanguage()
{
    return UserLanguage::chosen(UserLanguage::preferred(UserLanguage::Environment::current()),
                                [](std::string_view language) { return QFile::exists(ownCatalog(language)); });
}

} // namespace

TranslatedCatalog::TranslatedCatalog(const QTranslator& translator, const QLocale& language)
    : _translator(translator),
      _language(language)
{
}

std::string TranslatedCatalog::text(const Message& message, int count) const
{
    const QString translation =
        _translator.translate(message.context, message.source, message.plural, message.plural != nullptr ? count : -1);
    if (translation.isEmpty()) {
        return englishCatalog().text(message, count);
    }
    return translation.toStdString();
}

std::string TranslatedCatalog::list(const std::vector<std::string>& items) const
{
    QStringList texts;
    for (const std::string& item : items) {
        texts.append(QString::fromStdString(item));
    }
    return _language.createSeparatedList(texts).toStdString();
}

std::string TranslatedCatalog::quoted(std::string_view text) const
{
    return _language.quoteString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

std::string TranslatedCatalog::isolated(std::string_view text) const
{
    if (_language.textDirection() != Qt::RightToLeft) {
        return std::string(text);
    }
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
    return "\u2068" + std::string(text) + "\u2069";
}

Translations::Translations()
{
    const std::optional<std::string> language = environmentLanguage();
    if (!language || !_own.load(ownCatalog(*language))) {
        return;
    }
    const QString name = QString::fromStdString(*language);
    // Without Qt's catalog Qt's own menus stay English; the package
    // depends on it.
    (void)_qt.load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    _catalog = std::make_unique<TranslatedCatalog>(_own, QLocale(name));
}

const Catalog& Translations::catalog() const
{
    return _catalog ? *_catalog : englishCatalog();
}

void Translations::install()
{
    if (!_catalog) {
        return;
    }
    QCoreApplication::installTranslator(&_own);
    if (!_qt.isEmpty()) {
        QCoreApplication::installTranslator(&_qt);
    }
}

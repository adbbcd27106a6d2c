#pragma once

// The program in the user's language: the catalog built in for the language
// the environment asks for, and Qt's own translations of its widgets for the
// same language. It backs the core's catalog interface with them, and gives
// them to the application for the window's own texts. With no language, or
// English, it loads nothing and the texts are the English sources.

#include "app/catalog.h"

#include <QLocale>
#include <QTranslator>

#include <memory>

// The core's texts from a loaded translator, with the language's lists and
// quotation marks; a text the translator lacks is the English source.
class TranslatedCatalog : public Catalog {
public:
    TranslatedCatalog(const QTranslator& translator, const QLocale& language);

    std::string text(const Message& message, int count) const override;
    std::string list(const std::vector<std::string>& items) const override;
    std::string quoted(std::string_view text) const override;
    // Between first-strong and pop directional isolates in a right-to-left
    // language; as it stands in a left-to-right one.
    std::string isolated(std::string_view text) const override;

private:
    const QTranslator& _translator;
    QLocale _language;
};

class Translations {
public:
    // Loads the catalogs for the language the environment asks for. Needs
    // no application yet, so that messages from before it exists are
    // translated too.
    Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The program's texts; English when nothing was loaded.
    const Catalog& catalog() const;

    // Gives the translators to the application, which must exist, for the
    // texts of the window's interface file and of Qt's widgets, and the
    // layout direction Qt's catalog carries. Call before the window is made.
    void install();

private:
    QTranslator _own;
    QTranslator _qt;
    std::unique_ptr<TranslatedCatalog> _catalog;
};

#pragma once

// Where the core's texts come from: each a whole sentence or name in
// English, the source a translator sees, with numbered placeholders (%1,
// %2, ...) that a translation may reorder. A catalog gives the text in the
// user's language; the English catalog, the default, gives the source as it
// is. It decides no text itself; see ButtonReasons and the Controller.

#include <string>
#include <string_view>
#include <vector>

// One text of the core. The context groups texts as translators see them;
// a text that depends on a count has an English plural beside it, the
// source being the singular.
struct Message {
    const char* context;
    const char* source;
    const char* plural = nullptr;
};

// A text for the translators' catalogs: the extraction tool (lupdate) looks
// for these two names, and takes the "//:" comment above each as the note
// its translators read. A plural's English plural is also its key's
// disambiguation, so the catalog finds it by all three.
constexpr Message translatable(const char* context, const char* source)
{
    return {context, source};
}
constexpr Message translatablePlural(const char* context, const char* source, const char* plural)
{
    return {context, source, plural};
}

class Catalog {
public:
    virtual ~Catalog() = default;

    // The text in the catalog's language; for a message with a plural, the
    // form for the count.
    virtual std::string text(const Message& message, int count) const = 0;
    // The items joined as the language joins a list: "A, B and C".
    virtual std::string list(const std::vector<std::string>& items) const = 0;
    // The user's text in the language's quotation marks.
    virtual std::string quoted(std::string_view text) const = 0;
    // A number or the user's text as it stands inside a sentence: in a
    // right-to-left sentence it must keep its own order. Quotation marks go
    // around it, in the sentence's direction.
    virtual std::string isolated(std::string_view text) const = 0;
};

// The texts as written: English, lists joined with "," and "and", curly
// double quotes, nothing isolated.
class EnglishCatalog : public Catalog {
public:
    std::string text(const Message& message, int count) const override;
    std::string list(const std::vector<std::string>& items) const override;
    std::string quoted(std::string_view text) const override { return "“" + std::string(text) + "”"; }
    std::string isolated(std::string_view text) const override { return std::string(text); }
};

// The one English catalog, for whoever gives no other.
const Catalog& englishCatalog();

// The template with %1 to %9 replaced by the arguments in order; "%%" is a
// "%", and a placeholder without an argument stays as it is.
std::string withArguments(std::string_view text, const std::vector<std::string>& arguments);

/*
 * Compiles the text of an expression into a tree of closures once and runs that tree against the
 * values of a page. The parser eats its tokens from the front of a shrinking view, and each level
 * of binding calls the next tighter one and wraps what it gets in a lambda. The lambdas hold their
 * operands by value, so the finished tree needs neither the parser nor the source. Malformed text
 * therefore throws in the constructor, while names are looked up only during evaluation.
 */
#include "platform/report/expression.h"

#include "platform/core/error.h"
#include "platform/report/pagevalues.h"

namespace tovalin {

namespace {

using Node = std::function<QVariant(const PageValues &)>;

bool truthOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? !value.toString().trimmed().isEmpty()
                                                : value.toDouble() != 0;
}

Node constant(const QVariant &value)
{
    return [value](const PageValues &) { return value; };
}

/// Recursive descent, with one function for each level of binding.
class Parser
{
public:
    explicit Parser(const QString &source)
        : m_source(source)
        , m_rest(QStringView(source).trimmed())
    {
    }

    Node whole()
    {
        // Also bounds the depth of the recursion, whatever a damaged file holds.
        if (m_rest.size() > Expression::longest)
            fail();
        Node node = disjunction();
        // A level stops at the first token it does not know. For "a b" that leaves "b" here, which
        // must not be dropped silently.
        if (!m_rest.isEmpty())
            fail();
        return node;
    }

private:
    Node disjunction()
    {
        Node left = conjunction();
        if (!acceptWord(u"or"))
            return left;
        // The right side is not evaluated once the left is true, so a name missing there raises no
        // error. The "and" below stops likewise at a false left side.
        return [left, right = disjunction()](const PageValues &values) {
            return truthOf(left(values)) || truthOf(right(values));
        };
    }

    Node conjunction()
    {
        Node left = negation();
        if (!acceptWord(u"and"))
            return left;
        return [left, right = conjunction()](const PageValues &values) {
            return truthOf(left(values)) && truthOf(right(values));
        };
    }

    Node negation()
    {
        if (!acceptWord(u"not"))
            return comparison();
        return [operand = negation()](const PageValues &values) { return !truthOf(operand(values)); };
    }

    Node comparison()
    {
        // Takes one operator at most: "a = b = c" leaves "= c" over, which whole() refuses.
        Node left = joining();
        const bool equal = accept(u"=");
        if (!equal && !accept(u"<>"))
            return left;
        return [left, equal, right = joining()](const PageValues &values) {
            // Both sides become texts first, so the number 1 equals the text "1". For "<>",
            // `equal` is false and differing texts give false == false, which is true.
            return (left(values).toString() == right(values).toString()) == equal;
        };
    }

    Node joining()
    {
        Node left = term();
        if (!accept(u"+"))
            return left;
        // Numbers are joined as texts too: 1 + 2 gives "12".
        return [left, right = joining()](const PageValues &values) {
            return QString(left(values).toString() + right(values).toString());
        };
    }

    Node term()
    {
        if (m_rest.startsWith('('))
            return group();
        if (m_rest.startsWith('"'))
            return constant(quotedText());
        if (!m_rest.isEmpty() && m_rest.front().isDigit())
            return constant(number());
        if (!acceptWord(u"exists"))
            return reference();
        return [name = group()](const PageValues &values) {
            return !values.pictureFile(name(values).toString()).isEmpty();
        };
    }

    Node group()
    {
        expect(u"(");
        Node node = disjunction();
        expect(u")");
        return node;
    }

    Node reference()
    {
        QString name = word();
        if (accept(u".")) {
            name += '.' + word();
        } else if (accept(u"[")) {
            name += '[' + QString::number(number()) + ']';
            expect(u"]");
        }
        // The name is put together again without blanks, so "jan [ 012 ]" asks for "jan[12]".
        return [name](const PageValues &values) {
            const QVariant value = values.value(name);
            return value.typeId() == QMetaType::QString ? value.toString().trimmed() : value;
        };
    }

    QString quotedText()
    {
        // A quote followed by another is part of the text, so the search goes on behind the pair.
        // In "a""b" it finds 2, skips to 5, and the text between comes out as a"b.
        qsizetype end = m_rest.indexOf('"', 1);
        while (end > 0 && m_rest.sliced(end + 1).startsWith('"'))
            end = m_rest.indexOf('"', end + 2);
        if (end < 0)
            fail();
        return take(end + 1).sliced(1, end - 1).toString().replace("\"\"", "\"");
    }

    int number()
    {
        bool valid = false;
        const int value = word().toInt(&valid);
        if (!valid)
            fail();
        return value;
    }

    QString word()
    {
        const qsizetype length = nextWord().size();
        if (length == 0)
            fail();
        return take(length).toString();
    }

    QStringView nextWord() const
    {
        const auto inWord = [](QChar character) { return character.isLetterOrNumber() || character == '_'; };
        return {m_rest.begin(), std::ranges::find_if_not(m_rest, inWord)};
    }

    // Comparing the lengths keeps "or" from matching the start of "order".
    bool acceptWord(QStringView keyword) { return nextWord().size() == keyword.size() && accept(keyword); }

    bool accept(QStringView token)
    {
        const bool found = m_rest.startsWith(token, Qt::CaseInsensitive);
        if (found)
            take(token.size());
        return found;
    }

    void expect(QStringView token)
    {
        if (!accept(token))
            fail();
    }

    QStringView take(qsizetype length)
    {
        const QStringView taken = m_rest.first(length);
        // Trimming after each token keeps the rest starting at a token, which every test of its
        // front relies on.
        m_rest = m_rest.sliced(length).trimmed();
        return taken;
    }

    [[noreturn]] void fail() const
    {
        throw Error(QString("the expression '%1' is malformed").arg(m_source.left(Expression::longest)));
    }

    // Only a reference, as m_rest is only a view: the source must live until whole() has returned.
    const QString &m_source;
    QStringView m_rest;
};

} // namespace

Expression::Expression(const QString &source)
    : m_evaluate(Parser(source).whole())
{
}

QString Expression::text(const PageValues &values) const
{
    return m_evaluate(values).toString();
}

bool Expression::isTrue(const PageValues &values) const
{
    return truthOf(m_evaluate(values));
}

} // namespace tovalin

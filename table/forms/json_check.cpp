#include "table/forms/json_check.h"

#include "table/forms/record_json.h"

#include <QSet>

#include <vector>

namespace fj {

namespace {

// A table nests four deep (document, elements, element, entries) and holds under
// 4,000 values; these bounds leave room for anything that could still be one.
constexpr int MaxDepth = 16;
constexpr qsizetype MaxValues = 20000;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct Container {
    bool isObject = false;
    bool expectKey = false;
    QSet<QString> keys;
};

class Scanner {
public:
    explicit Scanner(QByteArrayView json) : m_json(json) {}

    std::optional<JsonFault> run()
    {
        for (m_at = 0; m_at < m_json.size() && !m_fault; ++m_at) {
            switch (m_json[m_at]) {
            case '"':
                string();
                break;
            case '{':
            case '[':
                open(m_json[m_at] == '{');
                break;
            case '}':
            case ']':
                if (m_stack.empty())
                    return std::nullopt;  // unbalanced: the parser says where
                m_stack.pop_back();
                break;
            case ',':
                if (!m_stack.empty() && m_stack.back().isObject)
                    m_stack.back().expectKey = true;
                count(m_at);
                break;
            case ':':
                if (!m_stack.empty())
                    m_stack.back().expectKey = false;
                break;
            default:
                break;
            }
        }
        return m_fault;
    }

private:
    void open(bool isObject)
    {
        count(m_at);
        if (m_stack.size() >= std::size_t(MaxDepth)) {
            fail(m_at, QStringLiteral("nested deeper than the %1 levels a table could use").arg(MaxDepth));
            return;
        }
        m_stack.push_back(Container{isObject, isObject, {}});
    }

    void count(qsizetype at)
    {
        if (++m_values > MaxValues)
            fail(at, QStringLiteral("more than %1 values, far more than a table holds").arg(MaxValues));
    }

    // Reads the string that starts at m_at and leaves m_at on its closing quote. Its
    // text is decoded only when it is a key.
    void string()
    {
        const qsizetype start = m_at;
        const bool isKey = !m_stack.empty() && m_stack.back().isObject && m_stack.back().expectKey;
        QString key;
        QByteArray run;  // undecoded bytes of the key since the last escape
        for (++m_at; m_at < m_json.size(); ++m_at) {
            const char c = m_json[m_at];
            if (c == '"')
                break;
            if (static_cast<unsigned char>(c) < 0x20) {
                const QString code = QString::number(static_cast<unsigned char>(c), 16).toUpper();
                fail(m_at, QStringLiteral("a string holds the raw control character U+%1, which JSON allows only "
                                          "as an escape")
                               .arg(code.rightJustified(4, u'0')));
                return;
            }
            if (c != '\\') {
                if (isKey)
                    run += c;
                continue;
            }
            if (++m_at >= m_json.size())
                return;
            if (!isKey)
                continue;
            key += QString::fromUtf8(run);
            run.clear();
            escape(key);
        }
        if (m_at >= m_json.size() || !isKey)
            return;
        key += QString::fromUtf8(run);
        Container &object = m_stack.back();
        if (object.keys.contains(key)) {
            // Named as the text wrote it, so that the fault stays on one line.
            fail(start, QStringLiteral("the key %1 is given twice in one object").arg(QString::fromUtf8(JsonString(key))));
            return;
        }
        object.keys.insert(key);
        object.expectKey = false;
    }

    // The escape whose letter is at m_at; a bad one is the parser's to report.
    void escape(QString &key)
    {
        const char letter = m_json[m_at];
        switch (letter) {
        case 'b': key += u'\b'; return;
        case 'f': key += u'\f'; return;
        case 'n': key += u'\n'; return;
        case 'r': key += u'\r'; return;
        case 't': key += u'\t'; return;
        case 'u': break;
        default: key += QChar(char16_t(static_cast<unsigned char>(letter))); return;
        }
        char16_t unit = 0;
        for (int i = 1; i <= 4; ++i) {
            const int digit = m_at + i < m_json.size() ? HexDigit(m_json[m_at + i]) : -1;
            if (digit < 0)
                return;
            unit = char16_t(unit * 16 + digit);
        }
        m_at += 4;
        key += QChar(unit);
    }

    void fail(qsizetype at, const QString &reason)
    {
        if (!m_fault)
            m_fault = JsonFault{at, reason};
    }

    QByteArrayView m_json;
    qsizetype m_at = 0;
    qsizetype m_values = 0;
    std::vector<Container> m_stack;
    std::optional<JsonFault> m_fault;
};

}  // namespace

std::optional<JsonFault> CheckJsonShape(QByteArrayView json) { return Scanner(json).run(); }

}  // namespace fj

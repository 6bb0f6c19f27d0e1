#include "ServerDialect.h"

#include "CommonTexts.h"
#include "DataTexts.h"

#include <QList>
#include <QRegularExpression>

namespace server {

namespace {
// The statement cut into code and string literals ('…', quotes doubled inside).
struct Piece {
    QString text;
    bool literal = false;
};
QList<Piece> pieces(const QString& sql)
{
    QList<Piece> out;
    QString code;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] != u'\'') {
            code += sql[i];
            continue;
        }
        out.append({code, false});
        code.clear();
        qsizetype j = i + 1;
        while (j < sql.size() && !(sql[j] == u'\'' && (j + 1 >= sql.size() || sql[j + 1] != u'\'')))
            j += sql[j] == u'\'' ? 2 : 1;
        out.append({sql.mid(i, j - i + 1), true});
        i = j;
    }
    out.append({code, false});
    return out;
}

QString nullSafe(QString code)
{
    static const QRegularExpression isNot(QStringLiteral("\\bis\\s+not\\s+(?!null\\b|distinct\\b|true\\b|false\\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression is(QStringLiteral("\\bis\\s+(?!not\\b|null\\b|distinct\\b|true\\b|false\\b)"), QRegularExpression::CaseInsensitiveOption);
    code.replace(isNot, QStringLiteral("is distinct from "));
    code.replace(is, QStringLiteral("is not distinct from "));
    return code;
}

// PostgreSQL keeps unquoted names in lower case; the program quotes a name only to escape
// it, never to keep its case.
QString lowered(QString code)
{
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    QString out;
    qsizetype at = 0;
    for (auto it = quoted.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += code.mid(at, m.capturedStart() - at) + m.captured().toLower();
        at = m.capturedEnd();
    }
    return out + code.mid(at);
}

// The program's LIKE ignores case and diacritics: the server's operator ~~~ does (its escape
// is the backslash, PostgreSQL's own).
QString folding(const QList<Piece>& parts)
{
    static const QRegularExpression like(QStringLiteral("\\blike\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notLike(QStringLiteral("\\bnot\\s+like\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression escape(QStringLiteral("\\bescape\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Piece& p = parts[i];
        if (p.literal) {
            out += p.text;
            continue;
        }
        QString code = lowered(nullSafe(p.text));
        code.replace(notLike, QStringLiteral("!~~~"));
        code.replace(like, QStringLiteral("~~~"));
        // "escape '\'" goes: the backslash is the operator's escape already.
        if (i + 1 < parts.size() && parts[i + 1].text == QLatin1String("'\\'") && escape.match(code).hasMatch()) {
            code.remove(escape);
            ++i;
        }
        out += code;
    }
    return out;
}

// Names each subquery in FROM or JOIN that has none.
QString aliased(const QString& sql)
{
    static const QRegularExpression opens(QStringLiteral("\\b(from|join)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression select(QStringLiteral("^\\s*(select|with|values)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression named(QStringLiteral("^\\s*(as\\s+)?(?!(where|group|order|union|limit|on|join|left|inner|cross|having|window|"
                                                         "except|intersect|natural|full|right|using|offset|returning)\\b)[A-Za-z_]\\w*"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out;
    QList<bool> needs;  // per open parenthesis: a subquery of FROM or JOIN
    bool literal = false;
    int count = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        out += c;
        if (c == u'\'') {
            literal = !literal;
            continue;
        }
        if (literal)
            continue;
        if (c == u'(') {
            needs.append(opens.match(out.left(out.size() - 1)).hasMatch() && select.match(sql.mid(i + 1, 40)).hasMatch());
        } else if (c == u')' && !needs.isEmpty()) {
            if (needs.takeLast() && !named.match(sql.mid(i + 1, 80)).hasMatch())
                out += QStringLiteral(" as q_%1").arg(++count);
        }
    }
    return out;
}
// The end of the parenthesis opened just before `from`, literals skipped; -1 when none.
qsizetype closing(const QString& sql, qsizetype from)
{
    int depth = 1;
    bool literal = false;
    for (qsizetype i = from; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'')
            literal = !literal;
        else if (!literal && c == u'(')
            ++depth;
        else if (!literal && c == u')' && --depth == 0)
            return i;
    }
    return -1;
}

// "cast(x as integer)" truncates toward zero in SQLite, rounds on PostgreSQL: truncated here
// as SQLite does (the program's money rounding adds a half and relies on it).
QString truncated(const QString& sql)
{
    static const QRegularExpression cast(QStringLiteral("\\bcast\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asInteger(QStringLiteral("^(.*)\\s+as\\s+integer\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype at = 0;
    bool literal = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] == u'\'')
            literal = !literal;
        if (literal || i < at)
            continue;
        const QRegularExpressionMatch m = cast.match(sql, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch() || (i > 0 && (sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_')))
            continue;
        const qsizetype open = m.capturedEnd(), end = closing(sql, open);
        if (end < 0)
            break;
        const QRegularExpressionMatch inner = asInteger.match(sql.mid(open, end - open));
        if (!inner.hasMatch())
            continue;
        // Written without "::", which the markers' rewriting would take for a ":name".
        out += sql.mid(at, i - at) + QStringLiteral("cast(trunc(cast((") + truncated(inner.captured(1)) + QStringLiteral(") as double precision)) as bigint)");
        at = end + 1;
        i = end;
    }
    return out + sql.mid(at);
}
}  // namespace

QString dialect(const QString& sql)
{
    return truncated(aliased(folding(pieces(sql))));
}

QString errorText(const QString& state)
{
    // No state at all: the connection broke before the server could answer.
    if (state.isEmpty() || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return DataTexts::matKetNoiMayChu();
    if (state == QLatin1String("40001") || state == QLatin1String("40P01") || state == QLatin1String("55P03"))
        return DataTexts::mayKhacDangGhi();
    if (state == QLatin1String("53100"))
        return DataTexts::mayChuHetCho();
    if (state == QLatin1String("42501") || state == QLatin1String("25006"))
        return DataTexts::mayChuKhongChoGhi();
    return CommonTexts::loiTruyVanDuLieu().arg(DataTexts::maLoiMayChu().arg(state));
}

}  // namespace server

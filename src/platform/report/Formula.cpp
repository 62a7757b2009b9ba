/*
 * Turns the text of a report formula into a tree of nodes and computes that tree against a Scope.
 * Lexer hands out one token at a time, Parser descends by precedence and builds the nodes, and
 * evaluateNode walks the finished tree, asking the Scope for fields and named formulas. Syntax,
 * function names and argument counts are checked while parsing, value types while evaluating, and
 * both kinds of failure leave through fail. A tree is not changed once built, so copies of an
 * Expression and the comparisons taken out of one share its nodes.
 */
#include "platform/report/Formula.h"

#include "platform/report/Error.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <vector>

namespace report {

// args holds the operands in source order: two for Plus, Compare, And and Or, one for Not, the
// text and both bounds for Substring. evaluateNode indexes it without checking, so a node must be
// built with its full set.
struct Expression::Node {
    enum class Kind { Literal, Field, Formula, Call, Substring, Plus, Compare, And, Or, Not };
    Kind kind;
    QVariant value;   // Literal
    QString table;    // Field
    QString name;     // Field, Formula, Call (function), Compare (operator)
    std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using Node = Expression::Node;
using NodePtr = std::shared_ptr<const Node>;

[[noreturn]] void fail(const QString& what) { throw Error(ErrFormula, QStringLiteral("Erro na fórmula: %1").arg(what)); }

NodePtr makeNode(Node::Kind kind, std::vector<NodePtr> args = {}, QString name = {}, QVariant value = {}) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->args = std::move(args);
    node->name = std::move(name);
    node->value = std::move(value);
    return node;
}

// ---- reading -------------------------------------------------------------

struct Token {
    enum class Kind { End, Field, Text, Number, Name, Symbol };
    Kind kind = Kind::End;
    QString text;
    int position = 0;
};

// Keeps a reference to the source, so the string must outlive the Lexer; Expression::parse meets
// this by finishing the parse in one statement.
class Lexer {
public:
    explicit Lexer(const QString& source) : s_(source) {}

    Token next() {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
        Token token;
        token.position = int(i_);
        if (i_ >= s_.size()) return token;
        const QChar c = s_[i_];
        if (c == '{') return field(token);
        if (c == '\'' || c == '"') return text(token, c);
        if (c.isDigit() || (c == '.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) return number(token);
        if (c.isLetter() || c == '_') return name(token);
        return symbol(token);
    }

private:
    Token field(Token& token) {
        const qsizetype close = s_.indexOf('}', i_);
        if (close < 0) fail(QStringLiteral("'}' esperado."));
        token.kind = Token::Kind::Field;
        token.text = s_.mid(i_ + 1, close - i_ - 1).trimmed();
        i_ = close + 1;
        return token;
    }

    Token text(Token& token, QChar quote) {
        token.kind = Token::Kind::Text;
        // i_ starts on the opening quote and is stepped past it. In 'd''agua' the first inner
        // quote is followed by another, so one is added and both are skipped; the last has no
        // partner and ends the text as d'agua. The other kind of quote is an ordinary character
        // here.
        for (++i_; i_ < s_.size(); ++i_) {
            if (s_[i_] != quote) {
                token.text += s_[i_];
            } else if (i_ + 1 < s_.size() && s_[i_ + 1] == quote) {
                token.text += quote;
                ++i_;
            } else {
                ++i_;
                return token;
            }
        }
        fail(QStringLiteral("texto sem aspas de fechamento."));
    }

    Token number(Token& token) {
        token.kind = Token::Kind::Number;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == '.')) token.text += s_[i_++];
        return token;
    }

    Token name(Token& token) {
        token.kind = Token::Kind::Name;
        while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == '_')) token.text += s_[i_++];
        return token;
    }

    Token symbol(Token& token) {
        token.kind = Token::Kind::Symbol;
        static const QStringList twoChars{"<>", "<=", ">="};
        // Two characters are tried first; otherwise <= would come out as < followed by =.
        const QString pair = s_.mid(i_, 2);
        token.text = twoChars.contains(pair) ? pair : QString(s_[i_]);
        i_ += token.text.size();
        if (!QStringLiteral("=<>()[],-+").contains(token.text.front())) fail(QStringLiteral("'%1' inesperado.").arg(token.text));
        return token;
    }

    const QString& s_;
    qsizetype i_ = 0;
};

// Recursive descent with one token of lookahead: a grammar method starts with token_ on the first
// token not yet consumed and returns with it on the first one after its construct. From loosest to
// tightest the levels are Or, And, Not, comparison, + and [ ], so Not a = b means Not (a = b), and
// a Or b And c means a Or (b And c).
class Parser {
public:
    explicit Parser(const QString& source) : lexer_(source) { advance(); }

    NodePtr parseAll() {
        NodePtr node = orExpression();
        // Without this test leftovers would be dropped silently: 5 - 3 would be read as 5, since
        // '-' is only the sign of a number literal and no level takes it as an operator.
        if (token_.kind != Token::Kind::End) fail(QStringLiteral("'%1' inesperado.").arg(token_.text));
        return node;
    }

private:
    void advance() { token_ = lexer_.next(); }

    bool isWord(const char* word) const {
        return token_.kind == Token::Kind::Name && token_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const { return token_.kind == Token::Kind::Symbol && token_.text == QLatin1String(symbol); }
    void expect(const char* symbol) {
        if (!isSymbol(symbol)) fail(QStringLiteral("'%1' esperado.").arg(QLatin1String(symbol)));
        advance();
    }

    NodePtr orExpression() {
        NodePtr left = andExpression();
        while (isWord("or")) {
            advance();
            left = makeNode(Node::Kind::Or, {left, andExpression()});
        }
        return left;
    }

    NodePtr andExpression() {
        NodePtr left = notExpression();
        while (isWord("and")) {
            advance();
            left = makeNode(Node::Kind::And, {left, notExpression()});
        }
        return left;
    }

    NodePtr notExpression() {
        if (!isWord("not")) return comparison();
        advance();
        return makeNode(Node::Kind::Not, {notExpression()});
    }

    NodePtr comparison() {
        NodePtr left = sum();
        static const QStringList operators{"=", "<>", "<", ">", "<=", ">="};
        // At most one comparison is taken: in a = b = c the second = is left over and ends in an
        // error. Parentheses are needed to compare the result of a comparison.
        if (token_.kind != Token::Kind::Symbol || !operators.contains(token_.text)) return left;
        const QString op = token_.text;
        advance();
        return makeNode(Node::Kind::Compare, {left, sum()}, op);
    }

    NodePtr sum() {
        NodePtr left = postfix();
        while (isSymbol("+")) {
            advance();
            left = makeNode(Node::Kind::Plus, {left, postfix()});
        }
        return left;
    }

    NodePtr postfix() {
        NodePtr node = atom();
        if (!isSymbol("[")) return node;
        advance();
        NodePtr from = orExpression();
        // A single position such as [3] uses the same node for both ends, which yields one
        // character. That node is then evaluated twice, and forEachField reports its fields twice.
        NodePtr to = from;
        if (isWord("to")) {
            advance();
            to = orExpression();
        }
        expect("]");
        return makeNode(Node::Kind::Substring, {node, from, to});
    }

    NodePtr atom() {
        const Token token = token_;
        switch (token.kind) {
        case Token::Kind::Field: advance(); return fieldNode(token.text);
        case Token::Kind::Text: advance(); return makeNode(Node::Kind::Literal, {}, {}, token.text);
        case Token::Kind::Number: advance(); return numberNode(token.text, false);
        // advance() has already moved on, so the test for '(' looks at the token after the name.
        // Without one the name is a named formula, and whether it exists is left to the Scope at
        // evaluation.
        case Token::Kind::Name: advance(); return isSymbol("(") ? call(token.text) : makeNode(Node::Kind::Formula, {}, token.text);
        case Token::Kind::Symbol:
            if (token.text == "-") {
                advance();
                if (token_.kind != Token::Kind::Number) fail(QStringLiteral("número esperado após '-'."));
                const QString digits = token_.text;
                advance();
                return numberNode(digits, true);
            }
            if (token.text == "(") {
                advance();
                NodePtr inner = orExpression();
                expect(")");
                return inner;
            }
            break;
        case Token::Kind::End: fail(QStringLiteral("fórmula incompleta."));
        }
        fail(QStringLiteral("'%1' inesperado.").arg(token.text));
    }

    static NodePtr fieldNode(const QString& reference) {
        const qsizetype dot = reference.indexOf('.');
        if (dot <= 0 || dot == reference.size() - 1) fail(QStringLiteral("campo {%1} inválido.").arg(reference));
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Field;
        node->table = reference.left(dot).trimmed();
        node->name = reference.mid(dot + 1).trimmed();
        return node;
    }

    static NodePtr numberNode(const QString& digits, bool negative) {
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (!ok) fail(QStringLiteral("número '%1' inválido.").arg(digits));
        return makeNode(Node::Kind::Literal, {}, {}, negative ? -value : value);
    }

    NodePtr call(const QString& function) {
        // A new function needs an entry here, in lower case, and its own branch in evaluateNode,
        // where a call matching no other name is computed as date.
        static const QHash<QString, int> arity{{"uppercase", 1}, {"length", 1}, {"date", 3}, {"iif", 3}};
        const QString key = function.toLower();
        if (!arity.contains(key)) fail(QStringLiteral("função '%1' desconhecida.").arg(function));
        expect("(");
        std::vector<NodePtr> args{orExpression()};
        while (isSymbol(",")) {
            advance();
            args.push_back(orExpression());
        }
        expect(")");
        if (int(args.size()) != arity.value(key))
            fail(QStringLiteral("'%1' pede %2 argumento(s).").arg(function).arg(arity.value(key)));
        return makeNode(Node::Kind::Call, std::move(args), key);
    }

    Lexer lexer_;
    Token token_;
};

// ---- evaluating ------------------------------------------------------------

bool isCurrency(const QVariant& v) { return v.metaType().id() == qMetaTypeId<Currency>(); }

bool isNumber(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::UChar: case QMetaType::Char: case QMetaType::SChar:
        return true;
    default:
        return isCurrency(v);
    }
}

double numberOf(const QVariant& v) { return isCurrency(v) ? v.value<Currency>().toDouble() : v.toDouble(); }

bool isDate(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime;
}

// A plain day becomes its first moment, so 14:00 on 5 March is later than the Date of that same
// day, and <= with that day leaves it out.
QDateTime dateTimeOf(const QVariant& v) {
    return v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

// A field the row leaves empty counts as the empty value of what it is
// compared with, so that an empty text equals '' and an empty amount 0.
QVariant emptyLike(const QVariant& other) {
    if (isNumber(other)) return 0.0;
    if (isDate(other)) return QDateTime();
    if (other.metaType().id() == QMetaType::Bool) return false;
    return QString();
}

int compareValues(QVariant a, QVariant b) {
    // The order matters when both are null: a first takes the empty value for b's type, then b
    // follows a, so two nulls without a type meet as empty texts and are equal.
    if (a.isNull()) a = emptyLike(b);
    if (b.isNull()) b = emptyLike(a);
    auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (isCurrency(a) && isCurrency(b)) return order(a.value<Currency>(), b.value<Currency>());
    if (isNumber(a) && isNumber(b)) return order(numberOf(a), numberOf(b));
    // Two days compare as days: the start of a day in local time is costly
    // to find, and it keeps their order.
    if (a.metaType().id() == QMetaType::QDate && b.metaType().id() == QMetaType::QDate)
        return order(a.toDate(), b.toDate());
    if (isDate(a) && isDate(b)) return order(dateTimeOf(a), dateTimeOf(b));
    const int ta = a.metaType().id();
    const int tb = b.metaType().id();
    if (ta == QMetaType::QString && tb == QMetaType::QString) return order(a.toString().compare(b.toString()), 0);
    if (ta == QMetaType::Bool && tb == QMetaType::Bool) return order(a.toBool(), b.toBool());
    fail(QStringLiteral("valores de tipos diferentes comparados."));
}

bool compare(const QString& op, const QVariant& a, const QVariant& b) {
    const int c = compareValues(a, b);
    if (op == "=") return c == 0;
    if (op == "<>") return c != 0;
    if (op == "<") return c < 0;
    if (op == ">") return c > 0;
    if (op == "<=") return c <= 0;
    return c >= 0;
}

bool truth(const QVariant& v) {
    // Null counts as false, so Not applied to an empty field gives true; a number or a text is
    // refused rather than converted.
    if (v.isNull()) return false;
    if (v.metaType().id() != QMetaType::Bool) fail(QStringLiteral("condição esperada."));
    return v.toBool();
}

QString textOf(const QVariant& v) {
    // Numbers and dates are not turned into text, so 'No ' + 5 is an error.
    if (!v.isNull() && v.metaType().id() != QMetaType::QString) fail(QStringLiteral("texto esperado."));
    return v.toString();
}

int wholeNumber(const QVariant& v) {
    if (!isNumber(v)) fail(QStringLiteral("número esperado."));
    return int(numberOf(v));
}

// A number beside an amount is taken as one, rounded at the fourth decimal
// as converting to money does; none when it does not fit.
std::optional<Currency> amountOf(const QVariant& v) {
    return isCurrency(v) ? v.value<Currency>() : Currency::fromDouble(v.toDouble());
}

// Numbers add, texts join (an empty field joins as the empty text). An amount
// and a number add as money, to the ten-thousandth, so that a sum of amounts
// loses no cent.
QVariant plus(const QVariant& a, const QVariant& b) {
    // One amount is enough to make the sum one of money. If either side does not fit Currency, the
    // addition is done in double instead of failing.
    if (isNumber(a) && isNumber(b) && (isCurrency(a) || isCurrency(b))) {
        const std::optional<Currency> x = amountOf(a);
        const std::optional<Currency> y = amountOf(b);
        if (x && y) return QVariant::fromValue(*x + *y);
    }
    if (isNumber(a) && isNumber(b)) return numberOf(a) + numberOf(b);
    return textOf(a) + textOf(b);
}

QVariant evaluateNode(const Node& node, const Scope& scope) {
    // An argument is computed only when arg is called, which lets And and Or stop at a deciding
    // left side and IIf leave one branch alone; an error in the skipped part is not raised.
    auto arg = [&](size_t i) { return evaluateNode(*node.args[i], scope); };
    switch (node.kind) {
    case Node::Kind::Literal: return node.value;
    case Node::Kind::Field: return scope.field(node.table, node.name);
    case Node::Kind::Formula: return scope.formula(node.name);
    case Node::Kind::Not: return !truth(arg(0));
    case Node::Kind::And: return truth(arg(0)) && truth(arg(1));
    case Node::Kind::Or: return truth(arg(0)) || truth(arg(1));
    case Node::Kind::Compare: return compare(node.name, arg(0), arg(1));
    case Node::Kind::Substring: {
        const QString text = textOf(arg(0));
        // Positions start at 1: [2 to 4] of 'ABCDE' is mid(1, 3), which is 'BCD'. A start below 1
        // is raised to 1, so [0 to 2] gives 'AB', and an end past the text gives what there is.
        const int from = std::max(1, wholeNumber(arg(1)));
        const int to = wholeNumber(arg(2));
        return to < from ? QString() : text.mid(from - 1, to - from + 1);
    }
    case Node::Kind::Plus: return plus(arg(0), arg(1));
    case Node::Kind::Call:
        if (node.name == "uppercase") return textOf(arg(0)).toUpper();
        if (node.name == "length") return double(textOf(arg(0)).size());
        if (node.name == "iif") return truth(arg(0)) ? arg(1) : arg(2);
        const QDate date(wholeNumber(arg(0)), wholeNumber(arg(1)), wholeNumber(arg(2)));
        if (!date.isValid()) fail(QStringLiteral("data inexistente."));
        return date;
    }
    return {};
}

void visitFields(const Node& node, const std::function<void(const QString&, const QString&)>& use) {
    if (node.kind == Node::Kind::Field) use(node.table, node.name);
    for (const NodePtr& arg : node.args) visitFields(*arg, use);
}

bool namesField(const Node& node) {
    bool found = false;
    visitFields(node, [&found](const QString&, const QString&) { found = true; });
    return found;
}

// For turning a comparison round: 5 < {T.F} holds exactly when {T.F} > 5. = and <> read the same
// both ways.
QString mirrored(const QString& op) {
    if (op == "<") return QStringLiteral(">");
    if (op == ">") return QStringLiteral("<");
    if (op == "<=") return QStringLiteral(">=");
    if (op == ">=") return QStringLiteral("<=");
    return op;
}

}  // namespace

void Expression::forEachField(const std::function<void(const QString&, const QString&)>& use) const {
    if (root_) visitFields(*root_, use);
}

// Only And is opened up, since one side of an Or or the inside of a Not may be false on a row that
// is kept: {T.A} >= 5 And ({T.B} = 1 Or {T.C} = 2) gives T.A >= 5 alone. The terms come off a
// stack, rightmost first. keeps() counts a null field as an empty value, so {T.A} = 0 keeps a row
// where A is null, which SQL's A = 0 does not; a database condition made from this has to allow
// for null.
std::vector<FieldComparison> Expression::requiredComparisons() const {
    std::vector<FieldComparison> found;
    std::vector<NodePtr> pending;
    if (root_) pending.push_back(root_);
    while (!pending.empty()) {
        const NodePtr node = pending.back();
        pending.pop_back();
        if (node->kind == Node::Kind::And) {
            pending.insert(pending.end(), node->args.begin(), node->args.end());
            continue;
        }
        if (node->kind != Node::Kind::Compare) continue;
        NodePtr field = node->args[0];
        NodePtr other = node->args[1];
        QString op = node->name;
        if (field->kind != Node::Kind::Field) {
            std::swap(field, other);
            op = mirrored(op);
        }
        // Two fields compared with each other are left out, as the other side must name no field
        // itself.
        if (field->kind != Node::Kind::Field || namesField(*other)) continue;
        found.push_back({field->table, field->name, op, Expression(other, QString())});
    }
    return found;
}

Expression Expression::parse(const QString& text) {
    Expression expression;
    expression.text_ = text;
    // Blank text leaves root_ null and is no error: evaluate then gives a null value.
    if (!text.trimmed().isEmpty()) expression.root_ = Parser(text).parseAll();
    return expression;
}

QVariant Expression::evaluate(const Scope& scope) const { return root_ ? evaluateNode(*root_, scope) : QVariant(); }

// The test for no root comes first because evaluate would return null for it, which truth takes as
// false, and every row would be dropped.
bool Expression::keeps(const Scope& scope) const { return !root_ || truth(evaluate(scope)); }

Assignment parseAssignment(const QString& text) {
    // The first '=' divides, so the formula may hold comparisons: in Ativo = {T.A} = 1 the name is
    // Ativo and the formula {T.A} = 1.
    const qsizetype equals = text.indexOf('=');
    const QString name = text.left(equals).trimmed();
    static const QRegularExpression identifier(QStringLiteral("^[\\w]+$"));
    // Without an '=', left(-1) has returned the whole text, which may well look like a name, so
    // equals is tested too.
    if (equals < 0 || !identifier.match(name).hasMatch()) fail(QStringLiteral("'%1' não atribui uma fórmula.").arg(text));
    return {name, Expression::parse(text.mid(equals + 1))};
}

// Lexer::text undoes this: d'agua becomes 'd''agua' and is read back as d'agua. Double quotes need
// no change, being ordinary characters between single ones.
QString quoted(const QString& text) {
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

}  // namespace report

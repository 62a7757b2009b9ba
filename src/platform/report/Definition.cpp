/*
 * Reads the text of a report line by line into a Definition and throws an Error when it cannot. A
 * line in brackets opens a section, and the entries after it go to that section's band or, where
 * it has none, to the report, data or formula settings. Element entries are cut at their outer
 * commas into numbers, option words and a formula, which Expression parses. A group comes into
 * being when a header or footer first names its field. Section names and the fixed keys match in
 * any case.
 */
#include "platform/report/Definition.h"

#include "platform/report/Error.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QHash>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace report {

namespace {

// Being noreturn, it lets a function such as formula end in a call to it without a value to
// return.
[[noreturn]] void fail(int line, const QString& what) {
    throw Error(ErrDefinition, QStringLiteral("Definição de relatório inválida, linha %1: %2").arg(line).arg(what));
}

// Splits at the commas that stand outside quotes, braces and parentheses.
QStringList splitTopLevel(const QString& text) {
    // Only the outer commas go; quotes and brackets stay in the parts. "10, F(1, 2)" gives "10"
    // and "F(1, 2)", and an empty text gives one empty part.
    QStringList parts;
    QString current;
    QChar quote;
    int depth = 0;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            // Within quotes only the same mark counts; commas, brackets and the other quote are
            // plain text there.
            if (c == quote) quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.append(current.trimmed());
            current.clear();
            continue;
        }
        current += c;
    }
    parts.append(current.trimmed());
    return parts;
}

// The braces are optional, but there must be exactly one dot with text on both sides:
// {Notas.Valor} and Notas.Valor give the same pair, A.B.C gives nothing. The caller reports the
// error, knowing what was expected.
std::optional<FieldRef> fieldRef(QString text) {
    text = text.trimmed();
    if (text.startsWith('{') && text.endsWith('}')) text = text.mid(1, text.size() - 2);
    const QStringList parts = text.split('.');
    if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty()) return std::nullopt;
    return FieldRef{parts[0].trimmed(), parts[1].trimmed()};
}

double number(int line, const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) fail(line, QStringLiteral("número esperado em '%1'.").arg(text));
    return value;
}

// "12 mm" or twips.
double length(int line, QString text) {
    text = text.trimmed();
    if (text.endsWith(QLatin1String("mm"), Qt::CaseInsensitive)) return number(line, text.chopped(2)) * print::TwipsPerMm;
    return number(line, text);
}

QSizeF paperSize(int line, const QString& text) {
    if (text.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0) return {11906, 16838};
    if (text.compare(QLatin1String("Carta"), Qt::CaseInsensitive) == 0) return {12240, 15840};
    // The unit stands once, at the end, and holds for both sides: "210 x 297 mm" is split into 210
    // and 297, each multiplied by TwipsPerMm. Without it the sides are twips.
    const bool mm = text.endsWith(QLatin1String("mm"), Qt::CaseInsensitive);
    const QStringList sides = (mm ? text.chopped(2) : text).split(QRegularExpression(QStringLiteral("\\s*[xX]\\s*")));
    if (sides.size() != 2) fail(line, QStringLiteral("papel '%1' desconhecido.").arg(text));
    const double scale = mm ? print::TwipsPerMm : 1.0;
    return {number(line, sides[0]) * scale, number(line, sides[1]) * scale};
}

Expression formula(int line, const QString& text) {
    // The parser's error does not get out as it is: it is thrown again with the line of the
    // definition in front.
    try {
        return Expression::parse(text);
    } catch (const Error& error) {
        fail(line, error.description());
    }
}

// Applies one option word to the element; false when the word is no option.
bool applyOption(int line, const QString& option, Element& element) {
    const QStringList words = option.toLower().split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return false;
    const QString& word = words.front();
    // These words take a number. Once one matches, a bad number throws instead of passing for the
    // start of a formula.
    if (words.size() == 2 && (word == "tamanho" || word == "casas" || word == "linhas" || word == "digitos")) {
        if (word == "tamanho") {
            element.fontSize = number(line, words[1]);
        } else if (word == "linhas") {
            element.lines = std::max(1, int(number(line, words[1])));
        } else {
            // Both options store their number in decimals, and the format tells which is meant.
            // The last format option holds: "moeda, casas 3" ends as Decimals with 3.
            element.format = word == "casas" ? Element::Format::Decimals : Element::Format::Digits;
            element.decimals = int(number(line, words[1]));
        }
        return true;
    }
    if (words.size() != 1) return false;
    static const std::map<QString, std::function<void(Element&)>> options{
        {"esquerda", [](Element& e) { e.align = print::Align::Left; }},
        {"centro", [](Element& e) { e.align = print::Align::Centre; }},
        {"direita", [](Element& e) { e.align = print::Align::Right; }},
        {"negrito", [](Element& e) { e.bold = true; }},
        {"italico", [](Element& e) { e.italic = true; }},
        {"moeda", [](Element& e) { e.format = Element::Format::Money; }},
        {"data", [](Element& e) { e.format = Element::Format::Date; }},
        {"inteiro", [](Element& e) { e.format = Element::Format::Whole; }},
    };
    const auto found = options.find(word);
    if (found == options.end()) return false;
    found->second(element);
    return true;
}

std::optional<Element::Kind> elementKind(const QString& key) {
    static const QHash<QString, Element::Kind> kinds{
        {"campo", Element::Kind::Value}, {"soma", Element::Kind::Sum},   {"conta", Element::Kind::Count},
        {"pagina", Element::Kind::PageNumber}, {"linha", Element::Kind::Line}, {"caixa", Element::Kind::Box},
        {"logomarca", Element::Kind::Logo}};
    const auto found = kinds.constFind(key.toLower());
    if (found == kinds.constEnd()) return std::nullopt;
    return *found;
}

Element parseElement(int line, Element::Kind kind, const QString& value) {
    Element element;
    element.kind = kind;
    const QStringList parts = splitTopLevel(value);
    // A box and a logo give x, y, width and height; the other kinds give no height, and their
    // rectangle gets 0.
    const int sizes = kind == Element::Kind::Box || kind == Element::Kind::Logo ? 4 : 3;
    if (parts.size() < sizes) fail(line, QStringLiteral("posição e largura esperadas."));
    element.box = QRectF(number(line, parts[0]), number(line, parts[1]), number(line, parts[2]),
                         sizes == 4 ? number(line, parts[3]) : 0);
    // Options end at the first part that is none, and the rest is the formula. "0, 10, 500,
    // direita, moeda, {Notas.Valor}" has numbers in parts 0 to 2, options in 3 and 4 and its
    // formula in 5.
    int next = sizes;
    while (next < parts.size() && applyOption(line, parts[next], element)) ++next;
    // Puts back the formula's own outer commas, which splitTopLevel cut at.
    const QString rest = parts.mid(next).join(QStringLiteral(", "));
    element.formula = formula(line, rest);
    if (kind == Element::Kind::Sum && element.formula.isEmpty()) fail(line, QStringLiteral("Soma sem fórmula."));
    return element;
}

class Reader {
public:
    // The definition is moved out at the end, so a Reader serves for one text.
    Definition read(const QString& text) {
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) readLine(i + 1, lines[i].trimmed());
        return std::move(def_);
    }

private:
    void readLine(int line, const QString& text) {
        // These marks start a remark only at the start of a line; further on they belong to the
        // value.
        if (text.isEmpty() || text.startsWith('#') || text.startsWith(';')) return;
        if (text.startsWith('[')) {
            if (!text.endsWith(']')) fail(line, QStringLiteral("']' esperado."));
            openSection(line, text.mid(1, text.size() - 2).trimmed());
            return;
        }
        // The first equals sign ends the key, so a value may hold more of them, as a join does.
        // One at position 0 leaves no key and is refused.
        const qsizetype equals = text.indexOf('=');
        if (equals <= 0) fail(line, QStringLiteral("'chave = valor' esperado."));
        const QString key = text.left(equals).trimmed();
        const QString value = text.mid(equals + 1).trimmed();
        if (section_.isEmpty()) fail(line, QStringLiteral("linha fora de uma seção."));
        // Set for page, report and group bands alike, so it is asked first. After the two named
        // sections only formulas can be left, as openSection lets no other name through.
        if (band_) return bandEntry(line, key, value);
        if (section_ == "relatorio") return reportEntry(line, key.toLower(), value);
        if (section_ == "dados") return dataEntry(line, key.toLower(), value);
        def_.formulas.push_back({key, formula(line, value)});
    }

    void openSection(int line, const QString& name) {
        const QString lower = name.toLower();
        section_ = lower;
        // Cleared first, or the entries of a section without a band would go to the band before
        // it.
        band_ = nullptr;
        // Holds pointers to members, not addresses, so that one static table serves the def_ of
        // each Reader.
        static const QHash<QString, Band Definition::*> bands{
            {"cabecalhorelatorio", &Definition::reportHeader}, {"cabecalhopagina", &Definition::pageHeader},
            {"detalhe", &Definition::detail}, {"rodapepagina", &Definition::pageFooter},
            {"rodaperelatorio", &Definition::reportFooter}};
        if (bands.contains(lower)) {
            band_ = &(def_.*bands.value(lower));
            return;
        }
        if (lower.startsWith("cabecalhogrupo") || lower.startsWith("rodapegrupo")) {
            const bool header = lower.startsWith("cabecalhogrupo");
            // The field follows the 14 letters of "cabecalhogrupo" or the 11 of "rodapegrupo". It
            // is cut from name, not from lower, to keep its case.
            const auto key = fieldRef(name.mid(header ? 14 : 11));
            if (!key) fail(line, QStringLiteral("grupo sem campo {Tabela.Campo}."));
            Group& group = groupOf(*key);
            // Points into def_.groups, whose elements may move when a group is added. That happens
            // only in the call just above, so the pointer holds until the next section sets it
            // anew.
            band_ = header ? &group.header : &group.footer;
            return;
        }
        if (lower != "relatorio" && lower != "dados" && lower != "formulas")
            fail(line, QStringLiteral("seção '%1' desconhecida.").arg(name));
    }

    // Header and footer of the same field meet in one group, whichever comes first; the groups
    // stand in the order of their first mention.
    Group& groupOf(const FieldRef& key) {
        for (Group& group : def_.groups)
            if (group.key.table.compare(key.table, Qt::CaseInsensitive) == 0 &&
                group.key.field.compare(key.field, Qt::CaseInsensitive) == 0)
                return group;
        def_.groups.push_back(Group{key, {}, {}});
        return def_.groups.back();
    }

    void bandEntry(int line, const QString& key, const QString& value) {
        if (key.compare(QLatin1String("Altura"), Qt::CaseInsensitive) == 0) {
            // The height may be given in mm; the positions and sizes of elements are read as plain
            // numbers.
            band_->height = length(line, value);
            return;
        }
        const auto kind = elementKind(key);
        if (!kind) fail(line, QStringLiteral("elemento '%1' desconhecido.").arg(key));
        band_->elements.push_back(parseElement(line, *kind, value));
    }

    void reportEntry(int line, const QString& key, const QString& value) {
        if (key == "papel") {
            def_.page.paper = paperSize(line, value);
        } else if (key == "orientacao") {
            // A value other than Paisagem means portrait and is not refused.
            def_.page.orientation = value.compare(QLatin1String("Paisagem"), Qt::CaseInsensitive) == 0
                                        ? print::Orientation::Landscape
                                        : print::Orientation::Portrait;
        } else if (key == "margem") {
            def_.margin = length(line, value);
        } else if (key == "fonte") {
            const QStringList parts = value.split(',');
            def_.font.name = parts.front().trimmed();
            // A name alone leaves the size as it was.
            if (parts.size() > 1) def_.font.size = number(line, parts[1]);
        } else {
            fail(line, QStringLiteral("chave '%1' desconhecida.").arg(key));
        }
    }

    void dataEntry(int line, const QString& key, const QString& value) {
        if (key == "tabela") {
            def_.table = value;
        } else if (key == "junta") {
            // readLine has already cut at the first equals sign: "Junta = Itens.Nota =
            // Notas.Numero" arrives here as "Itens.Nota = Notas.Numero", with two sides.
            const QStringList sides = value.split('=');
            const auto joined = sides.size() == 2 ? fieldRef(sides[0]) : std::nullopt;
            const auto to = sides.size() == 2 ? fieldRef(sides[1]) : std::nullopt;
            if (!joined || !to) fail(line, QStringLiteral("junta 'Tabela.Campo = Outra.Campo' esperada."));
            def_.joins.push_back({*joined, *to});
        } else if (key == "filtro") {
            def_.filter = formula(line, value);
        } else if (key == "selecao") {
            def_.storedSelection = formula(line, value);
        } else if (key == "ordem") {
            // Fields are added in the order written, a second such entry going on after the first;
            // empty parts between commas are skipped.
            for (const QString& part : value.split(',', Qt::SkipEmptyParts)) {
                const auto field = fieldRef(part);
                if (!field) fail(line, QStringLiteral("campo '%1' inválido.").arg(part));
                def_.order.push_back(*field);
            }
        } else {
            fail(line, QStringLiteral("chave '%1' desconhecida.").arg(key));
        }
    }

    Definition def_;
    QString section_;
    // Null in the sections that are no band.
    Band* band_ = nullptr;
};

}  // namespace

const NamedFormula* Definition::formula(const QString& name) const {
    // Of formulas with the same name the first one counts. The pointer leads into the vector and
    // holds only while that is not changed.
    for (const NamedFormula& f : formulas)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

Definition parseDefinition(const QString& text) {
    Definition def = Reader().read(text);
    // The table may be named anywhere in the text, so its absence shows only at the end, with no
    // line to blame.
    if (def.table.isEmpty()) throw Error(ErrDefinition, QStringLiteral("Definição de relatório sem tabela de dados."));
    return def;
}

Definition loadDefinition(const QString& path) {
    QFile file(path);
    // Text mode turns CR LF into LF, the mark the Reader splits at.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(ErrInvalidFileName, QStringLiteral("Arquivo de relatório inexistente ou ilegível."));
    return parseDefinition(QString::fromUtf8(file.readAll()));
}

}  // namespace report

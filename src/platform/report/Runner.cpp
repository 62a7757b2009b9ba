#include "platform/report/Runner.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"
#include "platform/print/EmptyMask.h"
#include "platform/print/Printer.h"
#include "platform/report/Definition.h"
#include "platform/report/Error.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QImage>
#include <functional>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace report {

namespace {

using Row = QVariantList;

// Names of columns and formulas match in any letter case. Formulas name
// them row after row, so they are looked up as they stand, without making a
// text in one case of them.
size_t caseFoldedHash(QStringView text, size_t seed) {
    for (const QChar c : text) seed = seed * 31 + c.toCaseFolded().unicode();
    return seed;
}

struct Caseless {
    QStringView text;
    bool operator==(const Caseless& other) const { return text.compare(other.text, Qt::CaseInsensitive) == 0; }
};

size_t qHash(const Caseless& name, size_t seed = 0) { return caseFoldedHash(name.text, seed); }

struct ColumnName {
    QStringView table;
    QStringView field;

    bool operator==(const ColumnName& other) const {
        return Caseless{table} == Caseless{other.table} && Caseless{field} == Caseless{other.field};
    }
};

size_t qHash(const ColumnName& name, size_t seed = 0) {
    return caseFoldedHash(name.field, caseFoldedHash(name.table, seed) * 31 + '.');
}

// The rows of the report's tables: only the columns the report reads.
struct Rows {
    std::vector<std::pair<QString, QString>> names;  // table and field of each column, in order
    QHash<ColumnName, int> columns;                   // views into names → position
    std::vector<Row> rows;

    void add(const QString& table, const QString& field) { names.emplace_back(table, field); }
    // Once every column is added: the views point into the names' own texts.
    void index() {
        for (size_t i = 0; i < names.size(); ++i) columns.insert({names[i].first, names[i].second}, int(i));
    }
};

// A comparison every row kept meets, its other side computed before the rows.
struct Bound {
    QString table;
    QString field;
    QString op;
    QVariant value;
};

// What the report reads of its rows: the fields its formulas name, and the
// comparisons every row kept meets.
struct Needs {
    QSet<QString> fields;  // lower-case "table.field"
    std::vector<Bound> bounds;
};

QString fieldKey(const QString& table, const QString& field) { return (table + '.' + field).toLower(); }

// ---- reading the rows ----------------------------------------------------

db::Database databaseOf(const Job& job) {
    const bool openOne = job.dataFile.isEmpty() ||
                         QFileInfo(job.dataFile).absoluteFilePath() == QFileInfo(job.database.name()).absoluteFilePath();
    if (openOne) {
        if (!job.database.isOpen()) throw Error(ErrDatabase, QStringLiteral("Nenhum banco de dados aberto."));
        return job.database;
    }
    if (!QFileInfo::exists(job.dataFile)) throw Error(ErrDatabase, QStringLiteral("Banco de dados inexistente."));
    return db::Database::open(job.dataFile);
}

// Table and field names come from the definition and are checked against
// the database before they go into the statement; values go in as
// parameters. The statement takes only the columns the report reads, and
// leaves out the rows the filter and selection could never keep, so that a
// report of a period reads the period's rows through the table's index; the
// rows it reads are still judged by the formulas themselves.
class Query {
public:
    Query(const db::Database& database, Needs needs) : database_(database), needs_(std::move(needs)) {}

    Rows read(const Definition& def) {
        addTable(def.table);
        QString from = quoted(table(def.table).name);
        // Several Junta lines of one table join it once, on all their fields
        // (a note's items meet their header by supplier and document).
        QStringList juntas;
        for (const Join& join : def.joins) {
            const QString nome = join.joined.table.toLower();
            if (juntas.contains(nome)) continue;
            juntas.append(nome);
            addTable(join.joined.table);
            QStringList condicoes;
            for (const Join& outra : def.joins)
                if (outra.joined.table.compare(join.joined.table, Qt::CaseInsensitive) == 0)
                    condicoes.append(column(outra.joined) + QStringLiteral(" = ") + column(outra.to));
            from += QStringLiteral(" LEFT JOIN %1 ON %2")
                        .arg(quoted(table(join.joined.table).name), condicoes.join(QStringLiteral(" AND ")));
        }
        QStringList order;
        for (const Group& group : def.groups) order.append(column(group.key));
        for (const FieldRef& field : def.order) order.append(column(field));
        // A report that reads no field still counts and pages its rows.
        if (select_.isEmpty()) select_.append(QStringLiteral("NULL"));
        QString sql = QStringLiteral("SELECT %1 FROM %2").arg(select_.join(QStringLiteral(", ")), from);
        QVariantList values;
        const QStringList where = conditions(values);
        if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

        rows_.index();
        db::Recordset rs = database_.openRecordset(sql, values);
        const int count = rs.fieldCount();
        for (; !rs.eof(); rs.moveNext()) {
            Row row;
            row.reserve(count);
            for (int i = 0; i < count; ++i) row.append(rs.field(i).value());
            rows_.rows.push_back(std::move(row));
        }
        return std::move(rows_);
    }

private:
    static QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

    const db::TableInfo& table(const QString& name) const {
        const db::TableInfo* info = database_.table(name);
        if (!info) throw Error(ErrDatabase, QStringLiteral("Tabela '%1' inexistente no banco de dados.").arg(name));
        return *info;
    }

    QString column(const FieldRef& field) const {
        const db::TableInfo& info = table(field.table);
        const int position = info.column(field.field);
        if (position < 0)
            throw Error(ErrDatabase, QStringLiteral("Campo '%1.%2' inexistente no banco de dados.").arg(field.table, field.field));
        return quoted(info.name) + '.' + quoted(info.columns[size_t(position)].name);
    }

    void addTable(const QString& name) {
        const db::TableInfo& info = table(name);
        tables_.append(info.name.toLower());
        for (const db::ColumnInfo& c : info.columns) {
            if (!needs_.fields.contains(fieldKey(info.name, c.name))) continue;
            rows_.add(info.name, c.name);
            select_.append(quoted(info.name) + '.' + quoted(c.name));
        }
    }

    // The comparisons the database makes as the formulas do, or more
    // loosely: a date with a date (a field left empty counts as earlier
    // than any date), a text equal to a text that is not empty (the
    // database may ignore letter case; the formula then decides).
    QStringList conditions(QVariantList& values) const {
        QStringList where;
        for (const Bound& c : needs_.bounds) {
            if (!tables_.contains(c.table.toLower())) continue;
            const db::TableInfo& info = table(c.table);
            const int position = info.column(c.field);
            if (position < 0) continue;
            const std::optional<db::FieldType> type = info.columns[size_t(position)].type;
            const QString name = quoted(info.name) + '.' + quoted(info.columns[size_t(position)].name);
            if (type == db::FieldType::Date && c.value.metaType().id() == QMetaType::QDate && c.op != "<>") {
                const bool emptyKept = c.op == "<" || c.op == "<=";
                where.append(emptyKept ? QStringLiteral("(%1 %2 ? OR %1 IS NULL)").arg(name, c.op)
                                       : QStringLiteral("%1 %2 ?").arg(name, c.op));
                values.append(c.value);
            } else if ((type == db::FieldType::Text || type == db::FieldType::Memo) && c.op == "=" &&
                       c.value.metaType().id() == QMetaType::QString && !c.value.toString().isEmpty()) {
                where.append(name + QStringLiteral(" = ?"));
                values.append(c.value);
            }
        }
        return where;
    }

    const db::Database& database_;
    Needs needs_;
    QStringList select_;
    QStringList tables_;
    Rows rows_;
};

// ---- formulas over a row -------------------------------------------------

class RowScope : public Scope {
public:
    RowScope(const Rows& rows, QHash<QString, Expression> formulas) : rows_(rows), formulas_(std::move(formulas)) {
        for (auto f = formulas_.cbegin(); f != formulas_.cend(); ++f) byName_.insert(Caseless{f.key()}, &f.value());
    }
    RowScope(const RowScope&) = delete;
    RowScope& operator=(const RowScope&) = delete;

    void setRow(const Row* row) { row_ = row; }
    const Row* row() const { return row_; }

    QVariant field(const QString& table, const QString& name) const override {
        const auto found = rows_.columns.constFind(ColumnName{table, name});
        if (found == rows_.columns.constEnd())
            throw Error(ErrFormula, QStringLiteral("Erro na fórmula: campo {%1.%2} desconhecido.").arg(table, name));
        return row_ ? row_->at(*found) : QVariant();
    }

    QVariant formula(const QString& name) const override {
        const auto found = byName_.constFind(Caseless{name});
        if (found == byName_.constEnd()) throw Error(ErrInvalidFormulaName, QStringLiteral("Nome de fórmula inválido: %1").arg(name));
        // A formula that reaches itself would never end.
        if (depth_ > 32) throw Error(ErrFormula, QStringLiteral("Erro na fórmula: %1 refere-se a si mesma.").arg(name));
        ++depth_;
        struct Leave { int& depth; ~Leave() { --depth; } } leave{depth_};
        return (*found)->evaluate(*this);
    }

private:
    const Rows& rows_;
    const QHash<QString, Expression> formulas_;
    QHash<Caseless, const Expression*> byName_;  // views into formulas_
    const Row* row_ = nullptr;
    mutable int depth_ = 0;
};

QHash<QString, Expression> formulasOf(const Definition& def, const QStringList& assignments) {
    QHash<QString, Expression> formulas;
    for (const NamedFormula& f : def.formulas) formulas.insert(f.name.toLower(), f.formula);
    for (const QString& text : assignments) {
        if (text.trimmed().isEmpty()) continue;
        Assignment assignment = parseAssignment(text);
        if (!def.formula(assignment.name))
            throw Error(ErrInvalidFormulaName, QStringLiteral("Nome de fórmula inválido: %1").arg(assignment.name));
        formulas.insert(assignment.name.toLower(), std::move(assignment.value));
    }
    return formulas;
}

// ---- values as printed ---------------------------------------------------

bool isCurrency(const QVariant& v) { return v.metaType().id() == qMetaTypeId<Currency>(); }

bool isNumber(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::UChar: case QMetaType::SChar:
        return true;
    default:
        return isCurrency(v);
    }
}

QString formatted(const QVariant& v, const Element& e) {
    if (v.isNull()) return {};
    const int decimals = e.format == Element::Format::Whole ? 0 : e.format == Element::Format::Decimals ? e.decimals : 2;
    if (isCurrency(v)) return v.value<Currency>().toString(decimals);
    if (isNumber(v) && e.format == Element::Format::Digits)
        return QStringLiteral("%1").arg(std::llround(v.toDouble()), e.decimals, 10, QChar(u'0'));
    if (isNumber(v)) {
        const double number = v.toDouble();
        if (e.format == Element::Format::Money) return Currency::fromDouble(number).value_or(Currency()).toString(2);
        if (e.format != Element::Format::Natural) return br::formatNumber(number, decimals);
        const int type = v.metaType().id();
        return type == QMetaType::Double || type == QMetaType::Float ? br::formatGeneral(number)
                                                                      : QString::number(v.toLongLong());
    }
    switch (v.metaType().id()) {
    case QMetaType::QDate: return br::formatDate(v.toDate());
    case QMetaType::QDateTime: return br::formatDate(v.toDateTime().date());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    default: return print::printable(v.toString());
    }
}

// The value as the element prints it, read back: a sum adds what each row
// would print to its decimals, so that a printed total is the sum of the
// printed lines. Amounts print to their decimals in every format; other
// numbers only where a format names the decimals.
QVariant asPrinted(const QVariant& v, const Element& e) {
    if (v.isNull() || !isNumber(v)) return v;
    if (isCurrency(v)) return QVariant::fromValue(Currency::parse(formatted(v, e)).value_or(Currency()));
    const bool rounds = e.format == Element::Format::Money || e.format == Element::Format::Decimals ||
                        e.format == Element::Format::Whole;
    return rounds ? QVariant(br::parseNumber(formatted(v, e)).value_or(0.0)) : v;
}

// A running sum or count of the rows of its scope.
struct Total {
    qint64 count = 0;
    Currency money;
    double number = 0;
    bool onlyMoney = true;

    void add(const QVariant& v) {
        ++count;
        if (v.isNull()) return;
        if (isCurrency(v)) {
            money += v.value<Currency>();
        } else {
            number += v.toDouble();
            onlyMoney = false;
        }
    }
    QVariant sum() const { return onlyMoney ? QVariant::fromValue(money) : QVariant(number + money.toDouble()); }
};

// ---- laying out the pages ------------------------------------------------

class Layout {
public:
    Layout(const Definition& def, print::Printer& printer, RowScope& scope, const Expression& selection, QImage logo)
        : def_(def), printer_(printer), scope_(scope), selection_(selection), logo_(std::move(logo)) {
        forEachBand(def_, [this](const Band& band) {
            for (const Element& e : band.elements)
                if (e.kind == Element::Kind::Sum || e.kind == Element::Kind::Count) totals_[&e] = Total();
        });
    }

    static void forEachBand(const Definition& def, const std::function<void(const Band&)>& use) {
        for (const Band* band : {&def.reportHeader, &def.pageHeader, &def.detail, &def.pageFooter, &def.reportFooter})
            use(*band);
        for (const Group& g : def.groups) {
            use(g.header);
            use(g.footer);
        }
    }

    // Lays out the rows, from where the last call stopped, until one more
    // page is finished or the report ends; false once it has ended. Rows the
    // filter or the selection leave out are passed over as they come.
    bool nextPage(const std::vector<Row>& rows) {
        if (ended_) return false;
        const int finished = pagesFinished_;
        if (!started_) begin();
        while (pagesFinished_ == finished && next_ < rows.size()) {
            const Row* row = &rows[next_++];
            scope_.setRow(row);
            if (def_.filter.keeps(scope_) && selection_.keeps(scope_)) placeRow(row);
        }
        if (pagesFinished_ == finished) end();
        return !ended_;
    }

private:
    // The report's and the first page's headers are drawn before any row.
    void begin() {
        started_ = true;
        scope_.setRow(nullptr);
        printer_.setPaperSize(def_.page.paper.width(), def_.page.paper.height());
        printer_.setOrientation(def_.page.orientation);
        startPage();
        place(def_.reportHeader);
    }

    void placeRow(const Row* row) {
        const int changed = previous_ ? firstChangedGroup(*previous_, *row) : 0;
        if (previous_) closeGroups(changed, previous_);
        scope_.setRow(row);
        for (size_t g = size_t(changed); g < def_.groups.size(); ++g) place(def_.groups[g].header);
        accumulate();
        place(def_.detail);
        previous_ = row;
    }

    // The report's footer sees the last row laid out, or none.
    void end() {
        scope_.setRow(previous_);
        if (previous_) closeGroups(0, previous_);
        place(def_.reportFooter);
        endPage();
        ended_ = true;
    }

    int firstChangedGroup(const Row& before, const Row& now) {
        for (size_t g = 0; g < def_.groups.size(); ++g) {
            const FieldRef& key = def_.groups[g].key;
            scope_.setRow(&before);
            const QVariant a = scope_.field(key.table, key.field);
            scope_.setRow(&now);
            const QVariant b = scope_.field(key.table, key.field);
            // The rows come in the database's order, which ignores case.
            const bool same = a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString
                                  ? a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0
                                  : a == b;
            if (!same) return int(g);
        }
        return int(def_.groups.size());
    }

    // Footers of the groups from the innermost to `outermost`, over the rows they closed.
    void closeGroups(int outermost, const Row* last) {
        scope_.setRow(last);
        for (int g = int(def_.groups.size()) - 1; g >= outermost; --g) {
            place(def_.groups[size_t(g)].footer);
            resetTotals(def_.groups[size_t(g)].footer);
        }
    }

    void accumulate() {
        for (auto& [element, total] : totals_) total.add(asPrinted(element->formula.evaluate(scope_), *element));
    }

    void resetTotals(const Band& band) {
        for (const Element& e : band.elements)
            if (const auto found = totals_.find(&e); found != totals_.end()) found->second = Total();
    }

    print::Font fontOf(const Element& e) const {
        print::Font font = def_.font;
        if (e.fontSize > 0) font.size = e.fontSize;
        font.bold = font.bold || e.bold;
        font.italic = font.italic || e.italic;
        return font;
    }

    // A band is as tall for every row: measured once.
    double heightOf(const Band& band) {
        if (band.height >= 0) return band.height;
        const auto known = heights_.find(&band);
        if (known != heights_.end()) return known->second;
        double height = 0;
        for (const Element& e : band.elements) {
            printer_.setFont(fontOf(e));
            const double own = e.kind == Element::Kind::Line                                  ? 0
                               : e.kind == Element::Kind::Box || e.kind == Element::Kind::Logo ? e.box.height()
                                                                                            : printer_.textHeight() * e.lines;
            height = std::max(height, e.box.y() + own);
        }
        heights_.emplace(&band, height);
        return height;
    }

    void startPage() {
        if (pageStarted_) printer_.newPage();
        pageStarted_ = true;
        y_ = def_.margin;
        draw(def_.pageHeader);
        firstBandTop_ = y_;
    }

    void endPage() {
        y_ = printer_.pageHeight() - def_.margin - heightOf(def_.pageFooter);
        draw(def_.pageFooter);
        resetTotals(def_.pageFooter);
        ++pagesFinished_;
    }

    void place(const Band& band) {
        if (band.elements.empty() && band.height < 0) return;
        const double bottom = printer_.pageHeight() - def_.margin - heightOf(def_.pageFooter);
        if (y_ + heightOf(band) > bottom && y_ > firstBandTop_) {
            endPage();
            startPage();
        }
        draw(band);
    }

    void draw(const Band& band) {
        for (const Element& e : band.elements) drawElement(e, y_);
        y_ += heightOf(band);
    }

    // A definition lays its bands out across the paper, its margin measured
    // from the paper's edge; the printer keeps a margin of its own, so only
    // what the definition's margin exceeds it by is left blank across.
    double leftMargin() const {
        const double printersOwn = (printer_.paperSize().width() - printer_.pageWidth()) / 2;
        return std::max(0.0, def_.margin - printersOwn);
    }

    void drawElement(const Element& e, double top) {
        const QPointF at(leftMargin() + e.box.x(), top + e.box.y());
        switch (e.kind) {
        case Element::Kind::Line: printer_.drawLine(at, at + QPointF(e.box.width(), 0)); return;
        case Element::Kind::Box: printer_.drawBox(QRectF(at, e.box.size())); return;
        case Element::Kind::Logo:
            if (!logo_.isNull()) printer_.drawImage(QRectF(at, e.box.size()), logo_);
            return;
        default: break;
        }
        const QVariant value = valueOf(e);
        const QString text = e.kind == Element::Kind::PageNumber
                                 ? e.formula.evaluate(scope_).toString() + QString::number(printer_.page())
                                 : formatted(value, e);
        printer_.setFont(fontOf(e));
        QRectF box(at, QSizeF(e.box.width(), printer_.textHeight() * e.lines));
        // A number wider than its column is printed whole: the line runs on.
        const bool isNumeric = e.kind != Element::Kind::Value || isNumber(value);
        if (isNumeric && !printer_.surelyFits(text, box.width()) && printer_.textWidth(text) > box.width())
            box.setWidth(printer_.textWidth(text) + 1);
        printer_.drawText(box, text, e.align, e.lines > 1);
    }

    QVariant valueOf(const Element& e) {
        switch (e.kind) {
        case Element::Kind::Sum: return totals_.at(&e).sum();
        case Element::Kind::Count: return totals_.at(&e).count;
        case Element::Kind::Value: return e.formula.evaluate(scope_);
        default: return {};
        }
    }

    const Definition& def_;
    print::Printer& printer_;
    RowScope& scope_;
    const Expression& selection_;
    const QImage logo_;
    std::map<const Element*, Total> totals_;
    std::map<const Band*, double> heights_;
    double y_ = 0;
    double firstBandTop_ = 0;
    bool pageStarted_ = false;
    bool started_ = false;
    bool ended_ = false;
    int pagesFinished_ = 0;
    size_t next_ = 0;  // the first row not yet judged
    const Row* previous_ = nullptr;  // the last row laid out
};

void addFields(const Expression& formula, QSet<QString>& into) {
    formula.forEachField([&into](const QString& table, const QString& field) { into.insert(fieldKey(table, field)); });
}

// The other side of each required comparison, computed before any row is
// read. One that reads a field (through a named formula) or cannot be
// computed leaves no row out; the formula says what is wrong with it when
// the rows are judged.
std::vector<Bound> boundsOf(const Expression& selection, const QHash<QString, Expression>& formulas) {
    const Rows none;
    const RowScope constants(none, formulas);
    std::vector<Bound> bounds;
    for (FieldComparison& c : selection.requiredComparisons()) {
        try {
            bounds.push_back({std::move(c.table), std::move(c.field), std::move(c.op), c.other.evaluate(constants)});
        } catch (const Error&) {
        }
    }
    return bounds;
}

Needs needsOf(const Definition& def, const QHash<QString, Expression>& formulas, const Expression& selection) {
    Needs needs;
    for (const Expression& formula : formulas) addFields(formula, needs.fields);
    addFields(def.filter, needs.fields);
    addFields(selection, needs.fields);
    Layout::forEachBand(def, [&needs](const Band& band) {
        for (const Element& e : band.elements) addFields(e.formula, needs.fields);
    });
    for (const Group& group : def.groups) needs.fields.insert(fieldKey(group.key.table, group.key.field));
    for (const Expression* condition : {&def.filter, &selection})
        for (Bound& bound : boundsOf(*condition, formulas)) needs.bounds.push_back(std::move(bound));
    return needs;
}

}  // namespace

struct Pagination::State {
    Definition def;
    Expression selection;
    Rows rows;
    RowScope scope;
    Layout layout;

    State(const Job& job, print::Printer& printer, Definition definition, QHash<QString, Expression> formulas)
        : def(std::move(definition)),
          selection(job.selection ? Expression::parse(*job.selection) : def.storedSelection),
          rows(readRows(job, def, formulas, selection)), scope(rows, std::move(formulas)),
          layout(def, printer, scope, selection, job.logo.isEmpty() ? QImage() : QImage(job.logo)) {}

    static Rows readRows(const Job& job, const Definition& def, const QHash<QString, Expression>& formulas,
                         const Expression& selection) {
        try {
            return Query(databaseOf(job), needsOf(def, formulas, selection)).read(def);
        } catch (const db::Error& error) {
            throw Error(ErrDatabase, error.description());
        }
    }
};

Pagination::Pagination(const Job& job, print::Printer& printer) : printer_(printer) {
    Definition def = loadDefinition(job.fileName);
    QHash<QString, Expression> formulas = formulasOf(def, job.formulas);
    state_ = std::make_unique<State>(job, printer, std::move(def), std::move(formulas));
}

Pagination::~Pagination() = default;

bool Pagination::nextPage() {
    try {
        return state_->layout.nextPage(state_->rows.rows);
    } catch (...) {
        printer_.killDoc();
        throw;
    }
}

int run(const Job& job, print::Printer& printer) {
    Pagination pagination(job, printer);
    while (pagination.nextPage()) {
    }
    const int pages = printer.document().pageCount();
    if (!printer.endDoc()) throw Error::printing();
    return pages;
}

}  // namespace report

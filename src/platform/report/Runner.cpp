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
#include <QImage>
#include <cmath>
#include <map>
#include <vector>

namespace report {

namespace {

using Row = QVariantList;

// The rows of the report's tables, each column named "table.field".
struct Rows {
    QHash<QString, int> columns;  // lower-case name → position
    std::vector<Row> rows;
};

QString columnKey(const QString& table, const QString& field) { return (table + '.' + field).toLower(); }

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
// the database before they go into the statement; values never go in.
class Query {
public:
    explicit Query(const db::Database& database) : database_(database) {}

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
        QString sql = QStringLiteral("SELECT %1 FROM %2").arg(select_.join(QStringLiteral(", ")), from);
        if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

        db::Recordset rs = database_.openRecordset(sql);
        for (; !rs.eof(); rs.moveNext()) {
            Row row;
            row.reserve(rows_.columns.size());
            for (int i = 0; i < rs.fieldCount(); ++i) row.append(rs.field(i).value());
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
        for (const db::ColumnInfo& c : info.columns) {
            rows_.columns.insert(columnKey(info.name, c.name), int(select_.size()));
            select_.append(quoted(info.name) + '.' + quoted(c.name));
        }
    }

    const db::Database& database_;
    QStringList select_;
    Rows rows_;
};

// ---- formulas over a row -------------------------------------------------

class RowScope : public Scope {
public:
    RowScope(const Rows& rows, QHash<QString, Expression> formulas) : rows_(rows), formulas_(std::move(formulas)) {}

    void setRow(const Row* row) { row_ = row; }
    const Row* row() const { return row_; }

    QVariant field(const QString& table, const QString& name) const override {
        const auto found = rows_.columns.constFind(columnKey(table, name));
        if (found == rows_.columns.constEnd())
            throw Error(ErrFormula, QStringLiteral("Erro na fórmula: campo {%1.%2} desconhecido.").arg(table, name));
        return row_ ? row_->at(*found) : QVariant();
    }

    QVariant formula(const QString& name) const override {
        const auto found = formulas_.constFind(name.toLower());
        if (found == formulas_.constEnd()) throw Error(ErrInvalidFormulaName, QStringLiteral("Nome de fórmula inválido: %1").arg(name));
        // A formula that reaches itself would never end.
        if (depth_ > 32) throw Error(ErrFormula, QStringLiteral("Erro na fórmula: %1 refere-se a si mesma.").arg(name));
        ++depth_;
        struct Leave { int& depth; ~Leave() { --depth; } } leave{depth_};
        return found->evaluate(*this);
    }

private:
    const Rows& rows_;
    QHash<QString, Expression> formulas_;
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
    Layout(const Definition& def, print::Printer& printer, RowScope& scope, QImage logo)
        : def_(def), printer_(printer), scope_(scope), logo_(std::move(logo)) {
        for (const Band* band : allBands())
            for (const Element& e : band->elements)
                if (e.kind == Element::Kind::Sum || e.kind == Element::Kind::Count) totals_[&e] = Total();
    }

    void run(const std::vector<const Row*>& rows) {
        printer_.setPaperSize(def_.page.paper.width(), def_.page.paper.height());
        printer_.setOrientation(def_.page.orientation);
        startPage();
        place(def_.reportHeader);
        const Row* previous = nullptr;
        for (const Row* row : rows) {
            const int changed = previous ? firstChangedGroup(*previous, *row) : 0;
            if (previous) closeGroups(changed, previous);
            scope_.setRow(row);
            for (size_t g = size_t(changed); g < def_.groups.size(); ++g) place(def_.groups[g].header);
            accumulate();
            place(def_.detail);
            previous = row;
        }
        if (previous) closeGroups(0, previous);
        place(def_.reportFooter);
        endPage();
    }

private:
    std::vector<const Band*> allBands() const {
        std::vector<const Band*> bands{&def_.reportHeader, &def_.pageHeader, &def_.detail, &def_.pageFooter, &def_.reportFooter};
        for (const Group& g : def_.groups) bands.insert(bands.end(), {&g.header, &g.footer});
        return bands;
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
        for (auto& [element, total] : totals_) total.add(element->formula.evaluate(scope_));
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

    double heightOf(const Band& band) {
        if (band.height >= 0) return band.height;
        double height = 0;
        for (const Element& e : band.elements) {
            printer_.setFont(fontOf(e));
            const double own = e.kind == Element::Kind::Line                                  ? 0
                               : e.kind == Element::Kind::Box || e.kind == Element::Kind::Logo ? e.box.height()
                                                                                            : printer_.textHeight() * e.lines;
            height = std::max(height, e.box.y() + own);
        }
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

    void drawElement(const Element& e, double top) {
        const QPointF at(def_.margin + e.box.x(), top + e.box.y());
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
        if (isNumeric && printer_.textWidth(text) > box.width()) box.setWidth(printer_.textWidth(text) + 1);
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
    const QImage logo_;
    std::map<const Element*, Total> totals_;
    double y_ = 0;
    double firstBandTop_ = 0;
    bool pageStarted_ = false;
};

}  // namespace

int run(const Job& job, print::Printer& printer) {
    const Definition def = loadDefinition(job.fileName);
    QHash<QString, Expression> formulas = formulasOf(def, job.formulas);
    const Expression selection = job.selection ? Expression::parse(*job.selection) : def.storedSelection;
    Rows rows;
    try {
        rows = Query(databaseOf(job)).read(def);
    } catch (const db::Error& error) {
        throw Error(ErrDatabase, error.description());
    }
    RowScope scope(rows, std::move(formulas));
    std::vector<const Row*> kept;
    for (const Row& row : rows.rows) {
        scope.setRow(&row);
        if (def.filter.keeps(scope) && selection.keeps(scope)) kept.push_back(&row);
    }
    scope.setRow(nullptr);
    try {
        Layout(def, printer, scope, job.logo.isEmpty() ? QImage() : QImage(job.logo)).run(kept);
    } catch (...) {
        printer.killDoc();
        throw;
    }
    const int pages = printer.document().pageCount();
    if (!printer.endDoc()) throw Error::printing();
    return pages;
}

}  // namespace report

#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace report {

struct FieldComparison;

// What a formula reads: the fields of the current row and the report's named
// formulas. Names match without regard to case.
class Scope {
public:
    virtual ~Scope() = default;
    virtual QVariant field(const QString& table, const QString& name) const = 0;
    virtual QVariant formula(const QString& name) const = 0;
};

// A formula of the report language: {Table.Field} with an optional
// [from to to] substring (1-based, both ends included), texts in single or
// double quotes (the quote doubled inside), numbers, Date(yyyy, mm, dd),
// UpperCase(...), Length(...), IIf(condition, then, else) (only the branch
// taken is computed), + (numbers add, texts join), named formulas
// by their bare name, the comparisons
// = <> < > <= >=, And, Or, Not and parentheses. Texts compare with case.
// Formulas are read and evaluated here, against rows already read; they
// never become part of a database statement.
class Expression {
public:
    Expression() = default;
    // Throws Error ErrFormula for a text that is no formula.
    static Expression parse(const QString& text);

    bool isEmpty() const { return !root_; }
    const QString& text() const { return text_; }

    // Throws Error ErrFormula for a value that cannot be computed (texts
    // compared with numbers, an unknown field, a date that does not exist).
    QVariant evaluate(const Scope& scope) const;
    // As a selection: whether the row is kept. The empty formula keeps every row.
    bool keeps(const Scope& scope) const;

    // Calls `use` with every {Table.Field} the formula names itself (not
    // those of the named formulas it calls).
    void forEachField(const std::function<void(const QString& table, const QString& field)>& use) const;
    // As a selection: the comparisons of a field with a formula naming no
    // field that every row kept meets, the terms of its outermost chain of
    // And, so that the database may leave out rows that cannot be kept.
    std::vector<FieldComparison> requiredComparisons() const;

    struct Node;

private:
    Expression(std::shared_ptr<const Node> root, QString text) : root_(std::move(root)), text_(std::move(text)) {}

    std::shared_ptr<const Node> root_;
    QString text_;
};

// {Table.Field} op other, the field turned to the left ("<", "<=", "=",
// "<>", ">=", ">").
struct FieldComparison {
    QString table;
    QString field;
    QString op;
    Expression other;
};

// "Name = formula", as callers hand formulas to a report.
struct Assignment {
    QString name;
    Expression value;
};
// Throws Error ErrFormula when the text is no assignment.
Assignment parseAssignment(const QString& text);

// A text as a literal of the report language: in single quotes, each quote
// inside doubled, so that the value cannot change the formula around it.
QString quoted(const QString& text);

}  // namespace report

#pragma once

#include <QString>
#include <stdexcept>

namespace report {

// The report engine's error numbers, as the windows test them.
enum ErrorNumber : int {
    ErrInvalidFileName = 20507,     // no such report definition
    ErrInvalidFormulaName = 20510,  // a formula the report does not define
    ErrFormula = 20515,             // a formula that cannot be read or evaluated
    ErrDefinition = 20525,          // a definition file that cannot be read
    ErrDatabase = 20527,            // the report's data cannot be read
    ErrPrinting = 20545,            // the output could not take the report
};

class Error : public std::runtime_error {
public:
    // The output could not take the document (a printer that is off, a file
    // that cannot be written).
    static Error printing() { return Error(ErrPrinting, QStringLiteral("Não foi possível enviar o relatório à impressora.")); }

    Error(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

}  // namespace report

#pragma once

#include "platform/ui/Form.h"

#include <QMap>
#include <QString>
#include <optional>

namespace print {
class PreviewPane;
}
namespace report {
class Error;
}

// The report viewer: the one window through which the program runs its
// report definitions. A caller sets the members, then calls Visualizar (a
// modal preview filling the screen) or Imprimir (straight to the printer)
// once; the viewer reports its own failures, and forgets every setting when
// the call returns, so that each report starts afresh.
class VisRelatorio : public ui::Form {
    Q_OBJECT
public:
    explicit VisRelatorio(QWidget* parent = nullptr);
    ~VisRelatorio() override;

    QString Title;
    QString FileName;
    QString DataFile;
    // Carries the report database's password: handed to the report engine
    // and never shown, stored or logged.
    QString Connect;
    // Unset: the definition's own selection; the empty text: every row.
    std::optional<QString> SelectionFormula;
    // Numbered slots, each "Name = formula"; slot 20 is the viewer's own.
    QMap<int, QString> Formulas;

    print::PreviewPane* CR;

    // True when the report ran (the preview was shown, the printer took it).
    bool Visualizar();
    bool Imprimir();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    template <typename Output>
    void executa(Output saida);
    void mostraFalhaVisualizacao(const report::Error& erro);
    void mostraFalhaImpressao(int numero, const QString& texto);
    void esqueceConfiguracao();
};

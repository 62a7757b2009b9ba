#pragma once

#include "platform/ui/Form.h"

#include <QMap>
#include <QString>
#include <memory>
#include <optional>

namespace print {
class Document;
class PreviewPane;
}  // namespace print
namespace report {
class Error;
struct Job;
}  // namespace report

// The report viewer: the one window through which the program runs its
// report definitions. A caller sets the members, then calls Visualizar (a
// modal preview filling the screen) or Imprimir (straight to the printer)
// once; the viewer reports its own failures, and forgets every setting when
// the call returns, so that each report starts afresh. The preview opens on
// the first page as soon as it is laid out; the later pages follow while
// the window waits for the user.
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
    struct Paginas;

    template <typename Executa>
    void executa(Executa executaTrabalho);
    // Lays out the next page of the preview and adds what is finished to
    // the document; false once the report has ended.
    bool proximaPagina(print::Document& documento);
    void mostraFalhaVisualizacao(const report::Error& erro);
    void mostraFalhaImpressao(int numero, const QString& texto);
    void esqueceConfiguracao();

    std::unique_ptr<Paginas> paginas_;
    bool falhouNasPaginas_ = false;
};

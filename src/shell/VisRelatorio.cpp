/*
 * Runs a report described by the window's members, either as a modal preview or straight to the
 * system printer. Both ways pass through `executa`, which builds the job from those members and
 * repeats it without the title formula if that name is refused. The preview lays out its first
 * page before the window appears and the later ones when the pane asks for them, through the state
 * kept in `paginas_`. Either way the members are emptied at the end, so a caller must set them
 * again before each run.
 */
#include "shell/VisRelatorio.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/Printer.h"
#include "platform/report/Error.h"
#include "platform/report/Formula.h"
#include "platform/report/Runner.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"

#include <QVBoxLayout>
#include <utility>

namespace {

constexpr qint16 EstiloExclamacao = 48;
constexpr int SlotTitulo = 20;
const QString QuebraDeLinha = QStringLiteral("\r");

}  // namespace

VisRelatorio::VisRelatorio(QWidget* parent) : ui::Form(parent), CR(new print::PreviewPane(this)) {
    setObjectName("VisRelatorio");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CR);
    // A failure to print from the open preview is only reported; the window stays open and the
    // result of `Visualizar` does not change.
    connect(CR, &print::PreviewPane::printFailed, this, [this] {
        const report::Error erro = report::Error::printing();
        mostraFalhaImpressao(erro.number(), erro.description());
    });
}

// The report of the preview being laid out. The pages are taken from the
// printer as they are finished, so that nothing is left for it to deliver.
struct VisRelatorio::Paginas {
    // The order of the members matters: `impressora` is built over this document, and `paginacao`
    // over `impressora`, so each must be destroyed before what it uses.
    print::Document nadaAEntregar;
    print::Printer impressora{print::toRecording(nadaAEntregar)};
    std::unique_ptr<report::Pagination> paginacao;
};

// Defaulted here, where `Paginas` is complete, so that `paginas_` can delete it.
VisRelatorio::~VisRelatorio() = default;

void VisRelatorio::Form_Load() { setWindowTitle(Title); }

// Runs the report's job as the members set it. The viewer hands the
// caller's title to the definition's Titulo formula; a definition without
// one runs again without it.
template <typename Executa>
void VisRelatorio::executa(Executa executaTrabalho) {
    // Whatever a caller put in this slot is replaced.
    Formulas[SlotTitulo] = QStringLiteral("Titulo = ") + report::quoted(Title);
    report::Job job;
    job.fileName = FileName;
    job.dataFile = DataFile;
    job.database = Sessao().BancoDados;
    job.connect = Connect;
    job.selection = SelectionFormula;
    job.logo = ArquivoLogomarca();
    // At most two passes: the first refused name empties the title's slot, and with the slot empty
    // a second refusal goes to the caller. If another formula was the culprit, its error therefore
    // surfaces on the second pass.
    for (;;) {
        job.formulas = Formulas.values();
        try {
            executaTrabalho(std::as_const(job));
            return;
        } catch (const report::Error& erro) {
            if (erro.number() != report::ErrInvalidFormulaName || Formulas.value(SlotTitulo).isEmpty()) throw;
            Formulas[SlotTitulo].clear();
        }
    }
}

// Needs a live `paginas_`. Once it has returned false the state is gone, so it must not be called
// again for that preview.
bool VisRelatorio::proximaPagina(print::Document& documento) {
    const bool mais = paginas_->paginacao->nextPage();
    for (print::Page& pagina : paginas_->impressora.takePages(!mais)) documento.pages.push_back(std::move(pagina));
    // The rows read go as soon as the last page is made.
    if (!mais) paginas_.reset();
    return mais;
}

bool VisRelatorio::Visualizar() {
    load();
    ui::BusyCursor ampulheta(Qt::BusyCursor);
    setWindowTitle(Title);
    print::Document primeiraPagina;
    bool rodou = false;
    bool mais = false;
    try {
        paginas_ = std::make_unique<Paginas>();
        // Only the construction is repeated without the title; an error while making the first
        // page goes directly to the handler below.
        executa([this](const report::Job& job) {
            paginas_->paginacao = std::make_unique<report::Pagination>(job, paginas_->impressora);
        });
        mais = proximaPagina(primeiraPagina);
        rodou = true;
    } catch (const report::Error& erro) {
        ampulheta.release();
        mostraFalhaVisualizacao(erro);
    }
    if (rodou) {
        // Cleared before the modal loop, during which the callback below may set it. If page 1 is
        // made and page 2 fails, `rodou` goes from true back to false after the window closes.
        falhouNasPaginas_ = false;
        using Making = print::PreviewPane::Making;
        print::PreviewPane::MorePages seguintes;
        if (mais)
            seguintes = [this](print::Document& documento) {
                try {
                    return proximaPagina(documento) ? Making::More : Making::Done;
                } catch (const report::Error& erro) {
                    // A row further on that the report cannot show ends the preview, as it would have
                    // kept it from opening.
                    falhouNasPaginas_ = true;
                    mostraFalhaVisualizacao(erro);
                    unload();
                    return Making::Failed;
                }
            };
        CR->setDocument(std::move(primeiraPagina), std::move(seguintes));
        // The preview fills the screen's working area, frame and title bar
        // included, whatever the window manager draws around it.
        setWindowState(windowState() | Qt::WindowMaximized);
        CR->zoomToActualSize();
        ampulheta.release();
        showModal();
        rodou = !falhouNasPaginas_;
    }
    unload();
    esqueceConfiguracao();
    return rodou;
}

bool VisRelatorio::Imprimir() {
    load();
    ui::BusyCursor ampulheta(Qt::BusyCursor);
    const QString titulo = Title;
    bool rodou = false;
    try {
        executa([&titulo](const report::Job& job) {
            // Made inside the step, so a second pass starts with a fresh printer.
            print::Printer impressora(print::toSystemPrinter(titulo));
            report::run(job, impressora);
        });
        rodou = true;
    } catch (const report::Error& erro) {
        ampulheta.release();
        mostraFalhaImpressao(erro.number(), erro.description());
    }
    unload();
    esqueceConfiguracao();
    return rodou;
}

void VisRelatorio::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Kept because `keyCode` is zeroed before the key is examined.
    const int tecla = keyCode;
    // Only the preview's keys act here; F1, F2 and F3 do nothing.
    keyCode = 0;
    // Other flags, such as the keypad's, would make the comparison with `NoModifier` fail.
    shift &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (tecla == ui::vbKeyEscape) {
        unload();
        return;
    }
    if (tecla == ui::vbKeyF12) {
        // F12 with Shift, Ctrl or Alt is swallowed and does not reach the pane.
        if (shift == Qt::NoModifier) TeclaAtalhoRelatorio(QString::number(tecla));
        return;
    }
    CR->handleKey(tecla, shift);
}

// Uses `FileName`, so it must run before `esqueceConfiguracao`.
void VisRelatorio::mostraFalhaVisualizacao(const report::Error& erro) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloExclamacao;
    const QString texto = QStringLiteral("Erro em: '") + FileName + QStringLiteral("'.") + QuebraDeLinha +
                          erro.description() + QuebraDeLinha + QStringLiteral("Error Number: ") +
                          QString::number(erro.number());
    sessao.MsgResposta = qint16(ui::Desktop::current().messageBox(texto, sessao.MsgEstilo, sessao.MsgTitulo));
}

void VisRelatorio::mostraFalhaImpressao(int numero, const QString& texto) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloExclamacao;
    sessao.MsgTexto = QStringLiteral("Error Number: ") + QString::number(numero) + QuebraDeLinha + texto;
    sessao.MsgResposta = qint16(ui::Desktop::current().messageBox(
        sessao.MsgTexto, sessao.MsgEstilo, sessao.MsgTitulo + QStringLiteral(" - Falha no Relatório")));
}

void VisRelatorio::esqueceConfiguracao() {
    Title.clear();
    FileName.clear();
    DataFile.clear();
    Connect.clear();
    SelectionFormula.reset();
    Formulas.clear();
    CR->setDocument(print::Document());
    // Still set when the preview was closed or failed before its last page; otherwise already
    // empty.
    paginas_.reset();
}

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
    connect(CR, &print::PreviewPane::printFailed, this, [this] {
        const report::Error erro = report::Error::printing();
        mostraFalhaImpressao(erro.number(), erro.description());
    });
}

VisRelatorio::~VisRelatorio() = default;

void VisRelatorio::Form_Load() { setWindowTitle(Title); }

// Runs the report on the printer given. The viewer hands the caller's title
// to the definition's Titulo formula; a definition without one runs again
// without it.
template <typename Output>
void VisRelatorio::executa(Output saida) {
    Formulas[SlotTitulo] = QStringLiteral("Titulo = ") + report::quoted(Title);
    report::Job job;
    job.fileName = FileName;
    job.dataFile = DataFile;
    job.database = Sessao().BancoDados;
    job.connect = Connect;
    job.selection = SelectionFormula;
    job.logo = ArquivoLogomarca();
    for (;;) {
        job.formulas = Formulas.values();
        try {
            print::Printer impressora(saida());
            report::run(job, impressora);
            return;
        } catch (const report::Error& erro) {
            if (erro.number() != report::ErrInvalidFormulaName || Formulas.value(SlotTitulo).isEmpty()) throw;
            Formulas[SlotTitulo].clear();
        }
    }
}

bool VisRelatorio::Visualizar() {
    load();
    ui::BusyCursor ampulheta(Qt::BusyCursor);
    setWindowTitle(Title);
    print::Document paginas;
    bool rodou = false;
    try {
        executa([&paginas] { return print::toRecording(paginas); });
        rodou = true;
    } catch (const report::Error& erro) {
        ampulheta.release();
        mostraFalhaVisualizacao(erro);
    }
    if (rodou) {
        CR->setDocument(std::move(paginas));
        // The preview fills the screen's working area, frame and title bar
        // included, whatever the window manager draws around it.
        setWindowState(windowState() | Qt::WindowMaximized);
        CR->zoomToActualSize();
        ampulheta.release();
        showModal();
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
        executa([&titulo] { return print::toSystemPrinter(titulo); });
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
    const int tecla = keyCode;
    // Only the preview's keys act here; F1, F2 and F3 do nothing.
    keyCode = 0;
    shift &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (tecla == ui::vbKeyEscape) {
        unload();
        return;
    }
    if (tecla == ui::vbKeyF12) {
        if (shift == Qt::NoModifier) TeclaAtalhoRelatorio(QString::number(tecla));
        return;
    }
    CR->handleKey(tecla, shift);
}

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
}

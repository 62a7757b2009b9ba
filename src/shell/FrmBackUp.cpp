/*
 * Runs the backup window: it works out where the open database is, lets the user choose a
 * destination and a name, and starts the archiving. The option buttons, the drive and the folder
 * list all write their choice into TxtDestino, and the later steps read the folder from that box.
 * LocalizaBancoDados has to run before an option takes the focus, since it fills the folders the
 * focus handlers copy. Starting passes through the checks of name, disk, existing archive and
 * other desks, in that order, before executaEEncerra gets the paths.
 */
#include "shell/FrmBackUp.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/ListasDeArquivos.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

const QString Atencao = QStringLiteral("Atenção!!!");
const QString Titulo = QStringLiteral("Brelmax Softwares");

}  // namespace

// For 16 December 2026 the tries are "16-12-2026", "16-12-2026-2", "16-12-2026-3" and so on,
// stopping at the first with no .zip in the folder. If all 100 exist the last one is returned
// though it is taken, and IniciaBackUp then asks before replacing it.
QString ProximoNomeDeBackUp(const QString& pasta, const QDate& dia) {
    const QString data = dia.toString(QStringLiteral("dd-MM-yyyy"));
    QString nome;
    for (int contador = 1; contador <= 100; ++contador) {
        nome = contador == 1 ? data : data + QStringLiteral("-%1").arg(contador);
        if (!QFileInfo::exists(ComBarraFinal(pasta) + nome + QStringLiteral(".zip"))) break;
    }
    return nome;
}

// An empty name passes, as the loop finds nothing to refuse; CmdIniciar_Click tests for a blank
// name itself.
bool NomeDeBackUpValido(const QString& nome) {
    for (QChar c : nome)
        if (c == '/' || c == '\\' || c == '|' || c == '"' || c.category() == QChar::Other_Control) return false;
    return true;
}

FrmBackUp::FrmBackUp(QWidget* parent) : JanelaDeBackUp(QStringLiteral("FrmBackUp"), Titulo, parent) {
    setWindowTitle("Fazer BackUp do Sistema");
    criaControles();
}

FrmBackUp::~FrmBackUp() = default;

void FrmBackUp::criaControles() {
    OptOutro = criaTerceiraOpcao();
    TxtNomeBck = new ui::TextBox(this);
    TxtNomeBck->setObjectName("TxtNomeBck");
    TxtNomeBck->setMaxLength(40);
    TxtNomeBck->setToolTip("Nome do BackUp");
    TxtNomeBck->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    LblNomeBck = new ui::Label(this);
    LblNomeBck->setText("&Nome:");
    LblNomeBck->setBuddy(TxtNomeBck);

    // The label goes to the end of the base window's list and is placed below as Lbls[4], so the
    // four before it must already be there.
    Lbls.push_back(new ui::Label(this));
    Lbls.back()->setText("Nome:");
    TxtNome->setText("*.Mdb");
    TxtNome->setToolTip("Nome do Banco de Dados");

    posiciona({
        {OptSis, 180, 1380, 2320, 225},     {OptA, 180, 1680, 1390, 225},       {OptOutro, 180, 1980, 1500, 225},
        {Drive, 1680, 1920, 855, 315},      {DirList, 2580, 1080, 2235, 1155},  {CmdIniciar, 4980, 120, 1095, 375},
        {CmdFechar, 4980, 600, 1095, 375},  {TxtNome, 840, 480, 3975, 195},     {TxtOrigem, 840, 750, 3975, 195},
        {TxtDestino, 840, 2340, 3975, 420}, {TxtNomeBck, 840, 2790, 3975, 285}, {Lbls[0], 180, 180, 1000, 195},
        {Lbls[1], 180, 1080, 1000, 195},    {Lbls[2], 180, 750, 600, 195},      {Lbls[3], 180, 2340, 600, 195},
        {Lbls[4], 180, 480, 600, 195},      {LblNomeBck, 180, 2820, 600, 195},
    });

    ui::chainTabOrder({OptSis, OptA, OptOutro, Drive, DirList, TxtNomeBck, CmdIniciar, CmdFechar});

    ui::connectHandlersByName(*this);
}

void FrmBackUp::Form_Load() {
    ui::setWidthTwips(*this, 6135);
    ui::setHeightTwips(*this, 3285);
    posicionaNaTela();
    // Must come before focaOpcao: OptSis_GotFocus copies pastaBackUpSistema_, which is filled
    // here.
    LocalizaBancoDados(PastaBancoDados());
    focaOpcao(OptSis);
}

ui::TextBox* FrmBackUp::caixaDeLocal() const { return TxtDestino; }

QWidget* FrmBackUp::proximoCampo() const { return TxtNomeBck; }

// The database backed up is the one the program has open.
void FrmBackUp::LocalizaBancoDados(const QString& pasta) {
    const QString pastaBanco = PastaDoBancoComBarra(pasta);
    const db::Database& banco = Sessao().BancoDados;
    // The file is looked for on disk as well, so a database that is open but whose file cannot be
    // found counts as not found.
    if (banco.isOpen() && QFileInfo(banco.name()).isFile()) {
        TxtNome->setText(QFileInfo(banco.name()).fileName());
        TxtOrigem->setText(pastaBanco);
        pastaBackUpSistema_ = pastaBanco + QStringLiteral("BackUp/");
        TxtDestino->setText(pastaBackUpSistema_);
        localUnidadeA_ = PastaRemovivel();
    } else {
        TxtNome->clear();
        TxtOrigem->clear();
        TxtDestino->clear();
        mensagem(QStringLiteral("Não foi encontrado nenhum banco de dados no diretório do sistema."), 48, Titulo);
        CmdIniciar->setEnabled(false);
    }
    verificaArquivador(ProgramasArquivador().zip);
}

void FrmBackUp::TxtDestino_Change() {
    const QString texto = CodigoDaCaixa(*TxtDestino);
    // Writing the box raises its change again; the comparison ends that second round, because the
    // text already has its final separator. "C:/Dados" becomes "C:/Dados/" and stays so.
    if (ComBarraFinal(texto) != texto) TxtDestino->setText(ComBarraFinal(texto));
}

void FrmBackUp::OptSis_GotFocus() { TxtDestino->setText(pastaBackUpSistema_); }

void FrmBackUp::OptA_GotFocus() { TxtDestino->setText(localUnidadeA_); }

void FrmBackUp::OptOutro_GotFocus() {
    // The folder list takes its path from the box, so the drive has to be written there first.
    TxtDestino->setText(Drive->drive());
    DirList->setPath(CodigoDaCaixa(*TxtDestino));
}

void FrmBackUp::DirList_Change() { TxtDestino->setText(DirList->path()); }

void FrmBackUp::TxtNomeBck_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // Zero swallows the key, so that Enter is not also handled as typed text.
    keyAscii = 0;
    propoeNome();
}

// Enter in the name box proposes the day's name when the box is empty.
void FrmBackUp::propoeNome() {
    // The disk has to be readable first, because the proposed name depends on the archives already
    // there.
    if (!destinoPronto()) return;
    if (TxtNomeBck->text().isEmpty()) TxtNomeBck->setText(ProximoNomeDeBackUp(CodigoDaCaixa(*TxtDestino), Clock::today()));
    CmdIniciar->setFocus();
}

// A removable disk that is not in is asked for until the user gives up on
// it; then the system folder is chosen again.
bool FrmBackUp::destinoPronto() {
    // Each refusal or retry tests the box again, so a disk put in meanwhile ends the loop with
    // true.
    while (!unidadePronta(CodigoDaCaixa(*TxtDestino))) {
        if (!repeteDiscoIlegivel(CodigoDaCaixa(*TxtDestino))) {
            focaOpcao(OptSis);
            return false;
        }
    }
    return true;
}

void FrmBackUp::CmdIniciar_Click() {
    const QString nome = TxtNomeBck->text();
    // A name made of blanks counts as missing and gets the first message; the second is for
    // forbidden characters.
    if (nome.trimmed().isEmpty() || !NomeDeBackUpValido(nome)) {
        mensagem(nome.trimmed().isEmpty() ? QStringLiteral("Você deve digitar o nome do BackUp.")
                                          : QStringLiteral("Você digitou alguns caracteres inválidos."),
                 16, Atencao);
        TxtNomeBck->setFocus();
        return;
    }
    IniciaBackUp();
}

void FrmBackUp::IniciaBackUp() {
    // Asked again here, since the disk may have been taken out after the name was proposed, or the
    // name typed without Enter.
    if (!destinoPronto()) return;
    const QString origem = ComBarraFinal(CodigoDaCaixa(*TxtOrigem)) + TxtNome->text();
    const QString destino = ComBarraFinal(CodigoDaCaixa(*TxtDestino));
    const QString arquivo = destino + TxtNomeBck->text() + QStringLiteral(".zip");
    if (QFileInfo::exists(arquivo)
        && mensagem(QStringLiteral("Já existe um BackUp com mesmo nome e local. Deseja atualizar o BackUp existente?\n"
                                   "( Recomendável <<Não>> atualizar )"),
                    308, Atencao) != ui::vbYes) {
        TxtNomeBck->setFocus();
        return;
    }
    // QDir::mkdir makes a single level, which is enough for "BackUp/" directly under the
    // database's folder. Folders of the other two options are not created.
    if (OptSis->isChecked() && !QFileInfo(destino).isDir()) QDir().mkdir(destino);
    if (!confirmaTerminaisParados()) return;
    // The true asks for a backup, from database file to archive; FrmBackUp2 passes false for the
    // way back.
    executaEEncerra(origem, arquivo, true);
}

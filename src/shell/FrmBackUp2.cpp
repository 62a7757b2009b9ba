/*
 * Runs the restore window: it lists the .zip archives of a chosen folder and hands the selected
 * one over to replace the database. Each option's focus handler goes through selecionaOrigem,
 * which marks the option, writes the folder into TxtOrigem and lists it; a change in the folder
 * list does the last two steps. ListaBackUps looks at the marked option to decide how to recover
 * from a folder it cannot read, so the mark must be set first. IniciaRestauro builds the archive's
 * path from TxtOrigem and the list when the user confirms.
 */
#include "shell/FrmBackUp2.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/ListasDeArquivos.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString Atencao = QStringLiteral("Atenção!!!");

}  // namespace

FrmBackUp2::FrmBackUp2(QWidget* parent)
    : FrmBackUp2(QStringLiteral("FrmBackUp2"), QStringLiteral("Restaurar BackUp do Sistema"),
                 QStringLiteral("Brelmax Softwares"), parent) {}

// Shared with derived windows, which pass their own object name, caption and message title; the
// controls and their handlers are the same.
FrmBackUp2::FrmBackUp2(const QString& nome, const QString& legenda, const QString& titulo, QWidget* parent)
    : JanelaDeBackUp(nome, titulo, parent) {
    setWindowTitle(legenda);
    criaControles();
}

FrmBackUp2::~FrmBackUp2() = default;

void FrmBackUp2::criaControles() {
    OptE = criaTerceiraOpcao();
    LstBackUp = new ListaDeArquivos(this);
    LstBackUp->setPattern(QStringLiteral("*.zip"));
    LstBackUp->setToolTip("Listagem de BackUps");
    Label1 = new ui::Label(this);
    Label1->setText("&BackUps:");
    Label1->setBuddy(LstBackUp);
    LblNomeBck = new ui::Label(this);
    LblNomeBck->setText("Nome:");

    TxtNome->setText("Teste.mdb");
    TxtNome->setToolTip("Nome do BackUp");

    posiciona({
        {OptSis, 180, 480, 2320, 225},      {OptA, 180, 780, 1390, 225},        {OptE, 180, 1080, 1500, 225},
        {Drive, 1680, 1020, 855, 315},      {DirList, 2580, 180, 2235, 1155},   {CmdIniciar, 5040, 120, 1095, 375},
        {CmdFechar, 5040, 600, 1095, 375},  {Label1, 180, 1380, 1000, 195},     {LstBackUp, 180, 1620, 4635, 675},
        {TxtOrigem, 840, 2550, 3975, 195},  {TxtNome, 840, 3240, 3975, 195},    {TxtDestino, 840, 3480, 3975, 195},
        {Lbls[0], 180, 180, 1000, 195},     {Lbls[1], 180, 2940, 1000, 195},    {Lbls[2], 180, 2550, 600, 195},
        {Lbls[3], 180, 3480, 600, 195},     {LblNomeBck, 180, 3240, 600, 195},
    });

    ui::chainTabOrder({OptSis, OptA, OptE, Drive, DirList, LstBackUp, CmdIniciar, CmdFechar});

    ui::connectHandlersByName(*this);
}

void FrmBackUp2::Form_Load() {
    ui::setWidthTwips(*this, 6195);
    ui::setHeightTwips(*this, 3885);
    posicionaNaTela();
    // Sets the folders that OptSis_GotFocus lists, so it has to precede focaOpcao.
    LocalizaBancoDados(PastaBancoDados());
    focaOpcao(OptSis);
}

ui::TextBox* FrmBackUp2::caixaDeLocal() const { return TxtOrigem; }

QWidget* FrmBackUp2::proximoCampo() const { return LstBackUp; }

void FrmBackUp2::LocalizaBancoDados(const QString& pasta) {
    const QString pastaBanco = PastaDoBancoComBarra(pasta);
    const db::Database& banco = Sessao().BancoDados;
    const bool achou = banco.isOpen() && QFileInfo(banco.name()).isFile();
    // Without an open database file the box shows "Arquivo.mdb" and the folders are still set. The
    // name is for display: IniciaRestauro reads TxtDestino and the list, not this box.
    TxtNome->setText(achou ? QFileInfo(banco.name()).fileName() : QStringLiteral("Arquivo.mdb"));
    TxtDestino->setText(pastaBanco);
    pastaBackUpSistema_ = pastaBanco + QStringLiteral("BackUp/");
    localUnidadeA_ = PastaRemovivel();
    verificaArquivador(ProgramasArquivador().unzip);
}

// The archives of a folder. The system backup folder is made when missing;
// another folder that cannot be read is asked about until the user gives up,
// and then the window falls back to a location it can read.
void FrmBackUp2::ListaBackUps(const QString& pasta) {
    for (;;) {
        bool listou;
        {
            // The inner block ends the busy cursor before a question can appear below.
            const ui::BusyCursor leitura(Qt::BusyCursor);
            listou = LstBackUp->setPath(ComBarraFinal(pasta));
        }
        if (listou) return;
        if (OptSis->isChecked()) {
            // mkdir also returns false for a folder that already exists, so a system folder that
            // is there but unreadable ends the loop instead of repeating it for ever.
            if (!QDir().mkdir(pasta)) return;
            continue;
        }
        // True means the user wants another try at the same folder.
        if (repeteDiscoIlegivel(pasta)) continue;
        if (OptA->isChecked()) {
            focaOpcao(OptSis);
        } else if (OptE->isChecked()) {
            // Back to the default drive before the option is chosen again, otherwise OptE_GotFocus
            // would list the failing drive once more.
            Drive->setDrive(ListaDeUnidades::unidadePadrao());
            focaOpcao(OptE);
        }
        // The fallback's own focus handler lists its folder, so this call has nothing left to do.
        return;
    }
}

void FrmBackUp2::selecionaOrigem(ui::OptionButton* opcao, const QString& pasta) {
    // Marked before the listing, because ListaBackUps tests which option is checked when a folder
    // fails.
    opcao->setChecked(true);
    // OptA shares the click handling of OptSis; OptE has its own.
    if (opcao == OptE) terceiraOpcao_Click();
    else OptSis_Click();
    TxtOrigem->setText(pasta);
    ListaBackUps(pasta);
}

void FrmBackUp2::OptSis_GotFocus() { selecionaOrigem(OptSis, pastaBackUpSistema_); }

void FrmBackUp2::OptA_GotFocus() { selecionaOrigem(OptA, localUnidadeA_); }

void FrmBackUp2::OptE_GotFocus() { selecionaOrigem(OptE, ComBarraFinal(Drive->drive())); }

void FrmBackUp2::DirList_Change() {
    TxtOrigem->setText(ComBarraFinal(DirList->path()));
    ListaBackUps(CodigoDaCaixa(*TxtOrigem));
}

void FrmBackUp2::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyReturn && QApplication::focusWidget() == LstBackUp) {
        // The key is consumed here, so the base window does not act on the same Enter. The focus
        // moves to the start button and a second Enter is needed to go on.
        keyCode = 0;
        CmdIniciar->setFocus();
        return;
    }
    JanelaDeBackUp::Form_KeyDown(keyCode, shift);
}

void FrmBackUp2::CmdIniciar_Click() {
    // A negative index means that no archive is selected, as in an empty folder.
    if (LstBackUp->listIndex() < 0) {
        mensagem(QStringLiteral("Você deve selecionar algum BackUp na lista ao lado."), 16, Atencao);
        LstBackUp->setFocus();
        return;
    }
    IniciaRestauro();
}

void FrmBackUp2::IniciaRestauro() {
    if (mensagem(QStringLiteral("Você tem certeza que deseja fazer a RESTAURAÇÃO DO BACKUP?"), 52, Atencao) != ui::vbYes)
        return;
    const QString arquivo = ComBarraFinal(CodigoDaCaixa(*TxtOrigem)) + LstBackUp->fileName();
    QString destino = CodigoDaCaixa(*TxtDestino);
    // Drops one final separator, "C:/Dados/" becoming "C:/Dados", since the restore is given a
    // folder and not a file.
    if (destino.endsWith('/') || destino.endsWith('\\')) destino.chop(1);
    if (!confirmaTerminaisParados()) return;
    // With false the first argument is the destination folder and the archive is the source.
    executaEEncerra(destino, arquivo, false);
}

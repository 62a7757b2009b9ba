/*
 * Holds what the backup and restore windows share: finding folders and archiver programs from
 * Servidor.ini, the common controls, the run itself and the keyboard walk through the folder list.
 * Derived windows supply the third option, the positions and the reaction to each option's focus.
 * A run goes through executaEEncerra, which calls WinZipIt and ends the program on success or
 * reports the error and leaves the window open. The folder walk keeps its way back in pilha_ and
 * nivelPilha_.
 */
#include "shell/JanelaDeBackUp.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/db/Error.h"
#include "shell/CopiaDeSeguranca.h"
#include "shell/ListasDeArquivos.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>

namespace {


// A static inside a function is created on first use, so the closing action can be set or asked
// for at any point of start-up. It is returned by reference because DefineEncerramento writes
// through it.
std::function<void()>& encerramentoDefinido() {
    static std::function<void()> encerramento;
    return encerramento;
}

// A missing key and one holding only blanks both give the default, so an emptied line in the file
// does not blank out a program or folder name.
QString leConfiguracao(const QString& chave, const QString& padrao) {
    const QSettings ini(QDir(PastaPrograma()).filePath(QStringLiteral("Servidor.ini")), QSettings::IniFormat);
    const QString valor = ini.value(chave).toString().trimmed();
    return valor.isEmpty() ? padrao : valor;
}

}  // namespace

// Either kind of slash counts as an ending, so "C:\Dados\" stays as it is and "C:/Dados" gains a
// slash.
QString ComBarraFinal(const QString& caminho) {
    if (caminho.endsWith('/') || caminho.endsWith('\\')) return caminho;
    return caminho + '/';
}

QString PastaDoBancoComBarra(const QString& pastaBanco) {
    return ComBarraFinal(pastaBanco.isEmpty() ? PastaPrograma() : pastaBanco);
}

archive::Programs ProgramasArquivador() {
    // The record's own initial values serve as the defaults, so each program can be replaced
    // separately in the file.
    archive::Programs programas;
    programas.zip = leConfiguracao(QStringLiteral("Arquivador/Compactador"), programas.zip);
    programas.unzip = leConfiguracao(QStringLiteral("Arquivador/Extrator"), programas.unzip);
    return programas;
}

QString PastaRemovivel() {
    const QString pasta = leConfiguracao(QStringLiteral("BackUp/Removivel"), QStringLiteral("Removivel"));
    // A relative folder is taken from the program's folder, while an absolute one in the file is
    // used unchanged.
    return ComBarraFinal(QDir(PastaPrograma()).absoluteFilePath(pasta));
}

// Uses the closing action that was set, or quits the Qt application when there is none.
void EncerraPrograma() {
    if (encerramentoDefinido()) encerramentoDefinido()();
    else QCoreApplication::quit();
}

void DefineEncerramento(std::function<void()> encerramento) { encerramentoDefinido() = std::move(encerramento); }

JanelaDeBackUp::JanelaDeBackUp(const QString& nome, const QString& titulo, QWidget* parent)
    : ui::Form(parent), titulo_(titulo) {
    setObjectName(nome);

    OptSis = new ui::OptionButton(this);
    OptSis->setText("&Pasta de BackUp do Sistema");
    OptSis->setToolTip("Direciona o BackUp para a Pasta de BackUp do Sistema");
    OptSis->setChecked(true);
    OptA = new ui::OptionButton(this);
    OptA->setText("Na Unidade &A:\\");
    OptA->setToolTip("Direciona o BackUp para a Unidade A:\\  (Disquete)");
    Drive = new ListaDeUnidades(this);
    Drive->hide();
    DirList = new ListaDePastas(this);
    DirList->hide();

    CmdIniciar = new ui::CommandButton(this);
    CmdIniciar->setText("Iniciar");
    CmdIniciar->setToolTip("Inicia o processo de BackUp");
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setText("Fechar");
    CmdFechar->setToolTip("Fecha a Tela atual");

    TxtNome = new ui::TextBox(this);
    TxtOrigem = new ui::TextBox(this);
    TxtDestino = new ui::TextBox(this);
    TxtOrigem->setToolTip("Local de Origem do Banco de Dados");
    TxtDestino->setToolTip("Local de Destino do Banco de Dados");
    // The boxes only display paths and names, and the button colour shows that they cannot be
    // typed in.
    for (ui::TextBox* caixa : {TxtNome, TxtOrigem, TxtDestino}) {
        caixa->setReadOnly(true);
        caixa->setStyleSheet("background-color: palette(button);");
    }
    for (const char* legenda : {"Origem", "Destino", "Local:", "Local:"}) {
        Lbls.push_back(new ui::Label(this));
        Lbls.back()->setText(legenda);
    }

    // The names must be set before connectHandlersByName below, which finds the controls by them.
    const std::pair<QWidget*, const char*> nomes[] = {
        {OptSis, "OptSis"},         {OptA, "OptA"},           {Drive, "Drive"},     {DirList, "DirList"},
        {CmdIniciar, "CmdIniciar"}, {CmdFechar, "CmdFechar"}, {TxtNome, "TxtNome"}, {TxtOrigem, "TxtOrigem"},
        {TxtDestino, "TxtDestino"}};
    for (auto [controle, nome] : nomes) controle->setObjectName(nome);

    // Focus on an option has no signal in Qt, so the window watches for the event itself.
    for (ui::OptionButton* opcao : {OptSis, OptA}) opcao->installEventFilter(this);
    ui::connectHandlersByName(*this);
    connect(DirList, &ListaDePastas::change, this, [this] { DirList_Change(); });
}

JanelaDeBackUp::~JanelaDeBackUp() = default;

// Called by windows that need a third option, after the base constructor has already connected
// handlers by name; that is why the click and the focus filter are attached here by hand.
ui::OptionButton* JanelaDeBackUp::criaTerceiraOpcao() {
    terceira_ = new ui::OptionButton(this);
    terceira_->setText("&Selecionar Local:");
    terceira_->installEventFilter(this);
    connect(terceira_, &ui::OptionButton::clicked, this, &JanelaDeBackUp::terceiraOpcao_Click);
    return terceira_;
}

void JanelaDeBackUp::posicionaNaTela() {
    centreOnScreen(0, 200);
    DirList->setPath(ComBarraFinal(Drive->drive()));
}

void JanelaDeBackUp::posiciona(std::initializer_list<Posicao> posicoes) {
    for (const Posicao& p : posicoes) ui::setGeometryTwips(*p.controle, p.esquerda, p.topo, p.largura, p.altura);
}

// Nothing is shown when the program is found. Otherwise the window stays open with its start
// button disabled, so a run cannot begin without the archiver.
void JanelaDeBackUp::verificaArquivador(const QString& programa) {
    if (!archive::findProgram(programa).isEmpty()) return;
    mensagem(QStringLiteral("O executável '%1' não foi encontrado.").arg(QFileInfo(programa).fileName()), 48, titulo_);
    CmdIniciar->setEnabled(false);
}

int JanelaDeBackUp::mensagem(const QString& texto, int estilo, const QString& titulo) {
    return ui::Desktop::current().messageBox(texto, estilo, titulo);
}

int JanelaDeBackUp::mensagemDeErro(const QString& texto) {
    return mensagem(QStringLiteral("Ocorreu um erro inesperado neste proccedimento.\n") + texto, 48, titulo_);
}

// The flag gives the direction: true writes the database into the archive, false restores it from
// there. The inner block ends the busy pointer before the window closes. If either call throws,
// unload is skipped and the window remains.
void JanelaDeBackUp::WinZipIt(const QString& origem, const QString& arquivo, bool adicionar) {
    {
        const ui::BusyCursor espera;
        if (adicionar) GravaBackUp(origem, arquivo, ProgramasArquivador());
        else RestauraBancoDados(arquivo, origem, ProgramasArquivador());
    }
    unload();
}

void JanelaDeBackUp::executaEEncerra(const QString& origem, const QString& arquivo, bool adicionar) {
    try {
        WinZipIt(origem, arquivo, adicionar);
    } catch (const archive::Error& erro) {
        mensagemDeErro(erro.description());
        return;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = QStringLiteral("Ocorreu um erro inesperado neste proccedimento.\n%1"), .titulo = titulo_});
        return;
    }
    // Reached only after a run without errors, as both handlers return.
    EncerraPrograma();
}

bool JanelaDeBackUp::repeteDiscoIlegivel(const QString& pasta) {
    return mensagem(QStringLiteral("O disco '%1' não pode ser lido.").arg(ComBarraFinal(pasta)), 21,
                    QStringLiteral("Atenção!!!")) == ui::vbRetry;
}

bool JanelaDeBackUp::confirmaTerminaisParados() {
    if (mensagem(QStringLiteral("Atenção!!! Este processo requer que todos os terminais do sistema não estejam "
                                "processando.\nDeseja continuar?"),
                 52, QStringLiteral("Atenção!!!")) == ui::vbYes)
        return true;
    // A refusal closes the window too, so the caller has only to stop on false.
    unload();
    return false;
}

bool JanelaDeBackUp::unidadePronta(const QString& pasta) const {
    // Only paths under the folder standing for drive A are tested; others count as ready. The
    // empty case needs its own check, because every text starts with an empty string.
    if (!ComBarraFinal(pasta).startsWith(localUnidadeA_) || localUnidadeA_.isEmpty()) return true;
    return QFileInfo(localUnidadeA_).isDir();
}

void JanelaDeBackUp::mostraListas(bool mostra) {
    Drive->setVisible(mostra);
    DirList->setVisible(mostra);
}

void JanelaDeBackUp::OptSis_Click() { mostraListas(false); }

void JanelaDeBackUp::OptA_Click() { mostraListas(false); }

void JanelaDeBackUp::terceiraOpcao_Click() { mostraListas(true); }

void JanelaDeBackUp::CmdFechar_Click() { unload(); }

void JanelaDeBackUp::focaOpcao(ui::OptionButton* opcao) {
    opcao->setFocus();
    // When the window is not active, setFocus brings no focus event yet, so the reaction is called
    // directly. If the option did get the focus, the event filter has already done it, and a
    // second call would repeat it.
    if (QApplication::focusWidget() != opcao) opcaoFocada(opcao);
}

void JanelaDeBackUp::opcaoFocada(QObject* opcao) {
    if (opcao == OptSis) OptSis_GotFocus();
    else if (opcao == OptA) OptA_GotFocus();
    else if (opcao == terceira_) terceiraOpcao_GotFocus();
}

// The event is only observed and then passed on, so the option still handles its focus normally.
bool JanelaDeBackUp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) opcaoFocada(watched);
    return ui::Form::eventFilter(watched, event);
}

// The drive list's drive shown in the location box and the folder list; a
// drive that cannot be read is asked about until the user gives up on it.
void JanelaDeBackUp::Drive_Change() {
    // Each turn tries the drive again. It ends when the folder list accepts the path or the user
    // stops retrying, and then the default drive is chosen and the way back forgotten.
    for (;;) {
        caixaDeLocal()->setText(ComBarraFinal(Drive->drive()));
        if (DirList->setPath(caixaDeLocal()->text())) return;
        if (!repeteDiscoIlegivel(caixaDeLocal()->text())) break;
    }
    Drive->setDrive(ListaDeUnidades::unidadePadrao());
    DirList->setListIndex(-1);
    nivelPilha_ = 0;
}

// Space walks down into the highlighted subfolder, or from the shown folder
// or one of its ancestors up to that entry's parent with the way back highlighted.
void JanelaDeBackUp::DirList_KeyDown(int& keyCode) {
    if (keyCode != ui::vbKeySpace) return;
    keyCode = 0;
    const int indice = DirList->listIndex();
    if (indice >= 0) {
        // Entries past the current level are leftovers of an earlier walk and are overwritten.
        // With pilha_ at 4, 2 and level 1, entering subfolder 7 gives 4, 7 and level 2.
        if (nivelPilha_ < pilha_.size()) pilha_[nivelPilha_] = indice;
        else pilha_.append(indice);
        ++nivelPilha_;
        DirList->setPath(DirList->entryPath(indice));
    } else if (DirList->entryPath(indice) == QDir(ComBarraFinal(Drive->drive())).absolutePath()) {
        DirList->setPath(DirList->entryPath(indice));
        nivelPilha_ = 0;
    } else {
        sobePastas(indice);
    }
}

// The index is negative here and says how many levels to climb. From level 3, index -1 gives level
// 2, shows the parent entry and highlights pilha_[2], the subfolder that had been entered from
// there.
void JanelaDeBackUp::sobePastas(int indice) {
    // Folders opened with the mouse left no way back: the count stays at 0
    // and the folder itself is highlighted.
    nivelPilha_ = std::max(0, nivelPilha_ + indice);
    DirList->setPath(DirList->entryPath(indice - 1));
    DirList->setListIndex(nivelPilha_ < pilha_.size() ? pilha_[nivelPilha_] : -1);
}

void JanelaDeBackUp::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyEscape) {
        // Setting the code to 0 marks the key as used up; a key left unchanged goes on to the
        // control that has the focus.
        keyCode = 0;
        unload();
    } else if (foco == DirList && keyCode == ui::vbKeySpace) {
        DirList_KeyDown(keyCode);
    } else if (keyCode == ui::vbKeyReturn) {
        // Enter moves from the third option to the drives and from there to the folders; elsewhere
        // among these controls it goes to the next field. With any other control focused nothing
        // is chosen and the key is left alone.
        QWidget* proximo = foco == OptSis || foco == OptA || foco == DirList ? proximoCampo()
                         : foco == terceira_                               ? static_cast<QWidget*>(Drive)
                         : foco == Drive                                   ? static_cast<QWidget*>(DirList)
                                                                           : nullptr;
        if (!proximo) return;
        keyCode = 0;
        proximo->setFocus();
    }
}

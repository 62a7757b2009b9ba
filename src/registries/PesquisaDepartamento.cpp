/*
 * Shows the Departamento table through PesquisaBase but rearranges the window after the base has
 * built it. The constructor removes the close picture, moves the list, frame and hint line, and
 * adds a back button. That button's focus events come through eventFilter, which sends the focus
 * back to the list while its edit box is empty.
 */
#include "registries/PesquisaDepartamento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QStyle>

namespace {

ConfiguracaoPesquisa configuracao() {
    // No dicaFechar is given, as the close picture is deleted and the button gets its own hint.
    return {.nome = QStringLiteral("PesquisaDepartamento"), .lista = QStringLiteral("CmbDepart"),
            .tabela = QStringLiteral("Departamento"), .indice = QStringLiteral("Departamento2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"), .larguraTexto = 25,
            .variavel = &Session::CodigoSelecionadoDepartamento,
            .dicaJanela = QStringLiteral("Tela de consulta de departamentos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos departamentos cadastrados."),
            .largura = 4365, .altura = 4230};
}

}  // namespace

PesquisaDepartamento::PesquisaDepartamento(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    delete Image1;
    // Cleared so that the base's member does not keep the address of a deleted object.
    Image1 = nullptr;
    // The button stands below the hint line, so the list and the line sit higher than in the other lookups.
    ui::setGeometryTwips(*Lista, 120, 435, 4095, 2505);
    ui::setGeometryTwips(*Label1, 0, 0, 4335, 3075);
    // The line ends at 3120 + 255 = 3375, above the button, which runs from 3480 to 4095 within
    // the window's 4230.
    ui::setGeometryTwips(*Mensagem, 120, 3120, 4095, 255);
    cmdVoltar = new ui::CommandButton(this);
    // The name has to be set before connectHandlersByName runs, which ties the button to
    // cmdVoltar_Click.
    cmdVoltar->setObjectName("cmdVoltar");
    cmdVoltar->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    // In a Qt dialog an auto-default button can answer the Enter key; this button must not.
    cmdVoltar->setAutoDefault(false);
    ui::setHint(*cmdVoltar, QStringLiteral("Volta a tela anterior."));
    ui::setGeometryTwips(*cmdVoltar, 1680, 3480, 855, 615);
    // Lets this window see the button's FocusIn without a subclass of the button.
    cmdVoltar->installEventFilter(this);
    ui::connectHandlersByName(*this);
}

PesquisaDepartamento::~PesquisaDepartamento() = default;

void PesquisaDepartamento::cmdVoltar_Click() { unload(); }

// Nothing typed in the list yet: the list keeps the focus.
void PesquisaDepartamento::cmdVoltar_GotFocus() {
    if (Edicao->text().isEmpty()) Lista->setFocus();
}

bool PesquisaDepartamento::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cmdVoltar && evento->type() == QEvent::FocusIn) cmdVoltar_GotFocus();
    // The event is passed on even after cmdVoltar_GotFocus has run, so the base's own filtering
    // still takes place.
    return PesquisaBase::eventFilter(objeto, evento);
}

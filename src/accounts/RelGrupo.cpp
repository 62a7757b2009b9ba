/*
 * Builds a small fixed window in code, placed in twips, whose one task is to open a report in the
 * viewer. The constructor makes the controls and names them, and only then connects the handlers,
 * since these are found by name. After that the window waits for the video button, which shows the
 * report, or for a left click on the close button, which unloads it.
 */
#include "accounts/RelGrupo.h"

#include "core/BancoDados.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Twips.h"
#include "shell/VisRelatorio.h"

#include <QFont>
#include <QFrame>

namespace {

// The longer side decides the direction: 5160 by 30 gives a horizontal line, 30 by 1230 a vertical
// one. The window, as parent, owns and deletes the frame.
void linha(QWidget& janela, int esquerda, int topo, int largura, int altura) {
    auto* traco = new QFrame(&janela);
    traco->setFrameShape(altura > largura ? QFrame::VLine : QFrame::HLine);
    traco->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(*traco, esquerda, topo, largura, altura);
}

}  // namespace

RelGrupo::RelGrupo(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("RelGrupo"));
    setWindowTitle(QStringLiteral("Listagem de Grupos"));
    ui::setWidthTwips(*this, 5400);
    ui::setHeightTwips(*this, 2280);

    Label2 = new ui::Label(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("Plano de Contas"));
    Label2->setAlignment(Qt::AlignCenter);
    QFont titulo = Label2->font();
    titulo.setPointSize(12);
    titulo.setBold(true);
    Label2->setFont(titulo);
    ui::setGeometryTwips(*Label2, 240, 180, 4920, 360);

    LblGrupo = new ui::Label(this);
    LblGrupo->setObjectName(QStringLiteral("LblGrupo"));
    LblGrupo->setText(QStringLiteral("Emite uma listagem da montagem do Plano de Contas."));
    LblGrupo->setAlignment(Qt::AlignCenter);
    LblGrupo->setWordWrap(true);
    ui::setGeometryTwips(*LblGrupo, 240, 720, 4920, 480);

    // The four lines close into a box: 120 + 5160 and 5250 + 30 both end at 5280, 120 + 1230 and
    // 1320 + 30 both at 1350.
    linha(*this, 120, 120, 5160, 30);
    linha(*this, 120, 1320, 5160, 30);
    linha(*this, 120, 120, 30, 1230);
    linha(*this, 5250, 120, 30, 1230);

    CmdVideo = new ui::CommandButton(this);
    CmdVideo->setObjectName(QStringLiteral("CmdVideo"));
    CmdVideo->setText(QStringLiteral("&Vídeo"));
    ui::setGeometryTwips(*CmdVideo, 1320, 1560, 1215, 420);
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName(QStringLiteral("CmdFechar"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    // Qt lets an auto-default button in a dialog answer Enter, which this button must not do.
    CmdFechar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdFechar, 2760, 1560, 1215, 420);

    // Has to follow the creation and naming of the controls. CmdFechar has no click handler to be
    // found by name, so its mouse event is connected by hand.
    ui::connectHandlersByName(*this);
    // From the keyboard the close button does nothing: only the mouse or Esc close.
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this,
            [this](Qt::MouseButton button) { CmdFechar_MouseUp(button); });
}

RelGrupo::~RelGrupo() = default;

void RelGrupo::Form_Load() { centreOnScreen(); }

void RelGrupo::CmdVideo_Click() {
    VisRelatorio viewer;
    viewer.Title = QStringLiteral("Listagem do Plano de Contas");
    // The name is joined on directly, so the folder has to come with its closing separator.
    viewer.FileName = PastaBancoDados() + QStringLiteral("RelGrupo.rpt");
    viewer.Visualizar();
}

// Releasing another button leaves the window open.
void RelGrupo::CmdFechar_MouseUp(Qt::MouseButton button) {
    if (button == Qt::LeftButton) unload();
}

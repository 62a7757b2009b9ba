// Loaded into the real program by the test of its ways out (LD_PRELOAD), so
// that the program runs unchanged while this plays its user. The script comes
// in TRANSPORTES_ROTEIRO, steps separated by ';', each run once the one
// before it is done:
//   espera:NOME   waits until the window named NOME (caixa: a message box) is active
//   foco:NOME     waits until the control named NOME has the focus
//   texto:ABC     types ABC where the focus is
//   tecla:TECLA   presses a key as Qt names it (Return, Escape, Ctrl+S)
//   clica:NOME    clicks the button named NOME
//   aciona:NOME   chooses the menu entry named NOME
//   fecha         closes the active window as its close box does
//   altf4         plays the window manager's Alt+F4 held down: Alt held, and
//                 a close request to the active window, then to the one active after it
//   termina:N     ends the program with status N: it lived to the script's end
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class Roteiro : public QObject {
public:
    explicit Roteiro(QStringList passos) : QObject(qApp), passos_(std::move(passos)) {
        auto* relogio = new QTimer(this);
        connect(relogio, &QTimer::timeout, this, &Roteiro::avanca);
        relogio->start(20);
    }

private:
    // Runs from a timer; an action that opens a modal window runs queued, so
    // that the timer goes on ticking inside that window's loop.
    void avanca() {
        if (ocupado_ || passos_.isEmpty()) return;
        const QString passo = passos_.first();
        const QString verbo = passo.section(u':', 0, 0);
        const QString valor = passo.section(u':', 1);
        if (verbo == u"espera" && !ativa([&](QWidget& janela) { return eh(janela, valor); })) return;
        if (verbo == u"foco" && !temFoco(valor)) return;
        passos_.removeFirst();
        ocupado_ = true;
        QMetaObject::invokeMethod(this, [this, verbo, valor] {
            ocupado_ = false;
            age(verbo, valor);
        }, Qt::QueuedConnection);
    }

    static bool eh(QWidget& janela, const QString& nome) {
        return nome == u"caixa" ? qobject_cast<QMessageBox*>(&janela) != nullptr : janela.objectName() == nome;
    }

    // True when a window that passes the test is the active one; otherwise
    // such a window is activated, as the window manager does when the window
    // in front of it closes.
    template <typename Teste>
    static bool ativa(Teste procurada) {
        if (QWidget* janela = QApplication::activeWindow(); janela && procurada(*janela)) return true;
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->isVisible() && procurada(*janela)) janela->activateWindow();
        return false;
    }

    static bool temFoco(const QString& nome) {
        const auto contem = [&](QWidget& janela) { return janela.objectName() == nome || janela.findChild<QWidget*>(nome); };
        if (!ativa(contem)) return false;
        return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == nome;
    }

    static QWidget* alvo() { return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(); }

    static void age(const QString& verbo, const QString& valor) {
        QWidget* janela = QApplication::activeWindow();
        if (verbo == u"texto") {
            QTest::keyClicks(alvo(), valor);
        } else if (verbo == u"tecla") {
            const QKeyCombination tecla = QKeySequence::fromString(valor)[0];
            QTest::keyClick(alvo(), tecla.key(), tecla.keyboardModifiers());
        } else if (verbo == u"clica" && janela) {
            if (auto* botao = janela->findChild<QAbstractButton*>(valor)) botao->click();
        } else if (verbo == u"aciona" && janela) {
            if (auto* entrada = janela->findChild<QAction*>(valor)) entrada->trigger();
        } else if (verbo == u"fecha" && janela) {
            janela->close();
        } else if (verbo == u"altf4" && janela) {
            QTest::keyPress(janela->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
            for (int vez = 0; vez < 2; ++vez) {
                QCloseEvent pedido;
                QSpontaneKeyEvent::setSpontaneous(&pedido);
                if (QWidget* ativa = QApplication::activeWindow()) qApp->notify(ativa, &pedido);
                QApplication::processEvents();
            }
            QTest::keyRelease(janela->windowHandle(), Qt::Key_Alt);
        } else if (verbo == u"termina") {
            QCoreApplication::exit(valor.toInt());
        }
    }

    QStringList passos_;
    bool ocupado_ = false;
};

void comeca() {
    const QString roteiro = qEnvironmentVariable("TRANSPORTES_ROTEIRO");
    if (!roteiro.isEmpty()) new Roteiro(roteiro.split(u';'));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(comeca)

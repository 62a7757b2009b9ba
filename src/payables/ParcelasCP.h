#pragma once

#include "core/FrmParcelas.h"
#include "payables/TituloDigitado.h"

#include <QString>

class QLabel;

namespace db {
class Database;
}

// What the instalment grid reads of the window that opened it. Every
// payables window that splits a title implements it and hands itself over
// before it shows the grid; the grid reads nothing else of its caller.
class ChamadorParcelasCP {
public:
    virtual ~ChamadorParcelasCP() = default;
    // The title on screen, which every instalment copies.
    virtual TituloDigitado tituloDigitado() const = 0;
    // The caller's hint line, where the grid writes its hints.
    virtual QLabel* linhaDeDicas() const = 0;
    // Inside the grid's write, before any row, and inside the caller's own
    // write of one title: false refuses the whole title, and `avisaRecusa`
    // tells why once the write was undone. By default a bill the supplier
    // has in payables already, whole or split, is refused: one bill is one
    // payable, whichever desk stored it first.
    virtual bool confereNaEscrita(const db::Database& banco);
    // First of all inside the grid's write and the caller's own write of a
    // title: every code the title stores is registered, or CodigoNaoCadastrado
    // refuses the write (told by the writer once it is undone).
    virtual void exigeCodigosDoTitulo() = 0;
    virtual void avisaRecusa() {}
    // Inside the grid's write, before the caller's check: what the title
    // takes from a counter shared with other desks (its document number) is
    // recorded with it. What the clerk is to be told once the instalments
    // are stored (AvisoDeNumeroTomado), or nothing.
    virtual QString registraNaEscrita(const db::Database& /*banco*/) { return QString(); }
    // The grid's write stored nothing: what registraNaEscrita changed on
    // screen is put back as it stood before it.
    virtual void desfazRegistro() {}
    // The instalments are stored, the last under `controle`; `aviso`, what
    // registraNaEscrita gave, is told.
    virtual void gravouParcelas(const QString& /*controle*/, const QString& /*aviso*/) {}
};

// The grid as payables open it ("FrmParcelasCP"): one payable title split
// into 2 to 24 instalments, each a title of its own. Every row proposes the
// whole amount and a due date a fixed number of days after the row above;
// the user corrects them and the finish writes the rows in one transaction,
// with the caller's own check. "Cancelado" on No: the user chose to save one
// title instead.
class ParcelasCP : public ModoParcelas {
public:
    static constexpr int MaximoParcelas = 24;

    explicit ParcelasCP(ChamadorParcelasCP& chamador) : chamador_(chamador) {}

    const ConfiguracaoParcelas& configuracao() const override;
    QLabel* linhaDeDicas() const override { return chamador_.linhaDeDicas(); }
    int quantidade() const override;
    bool propoe(FrmParcelas& grade, int n) override;
    bool conclui(const std::vector<ParcelaGravada>& parcelas) override;

private:
    ChamadorParcelasCP& chamador_;
};

#include "fleet/RelBalancoVeicS.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "fleet/BalancoVeiculo.h"
#include "fleet/RelBalancoVeicSV.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"

#include <QApplication>

RelBalancoVeicS::RelBalancoVeicS(QWidget* parent)
    : SelecaoVeiculo(QStringLiteral("RelBalancoVeicS"), QStringLiteral("Balancete de Veículo Semestral"), 2295,
                     parent) {
    setTabOrder(TxtVeiculo, CmdVideo);
    setTabOrder(CmdVideo, CmdLimpar);
    setTabOrder(CmdLimpar, CmdFechar);
}

RelBalancoVeicS::~RelBalancoVeicS() = default;

QWidget* RelBalancoVeicS::aposVeiculo() const { return CmdVideo; }

void RelBalancoVeicS::CmdVideo_Click() {
    QApplication::processEvents();
    if (TxtVeiculo->text().isEmpty()) {
        aviso(QStringLiteral("ATENÇÃO!!! Você deve selecionar um veículo."));
        TxtVeiculo->setFocus();
        return;
    }
    bool existe = false;
    try {
        existe = ExisteLancamento(Sessao().BancoDados, TxtVeiculo->text());
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) aviso(erro.description());
        return;
    }
    if (!existe) {
        aviso(QStringLiteral("Não existe registros para este veículo."));
        LimpaCampos();
        return;
    }
    RelBalancoVeicSV relatorio(*this);
    mostraRelatorio(relatorio);
}

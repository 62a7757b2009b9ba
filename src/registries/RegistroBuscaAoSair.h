#pragma once

#include "registries/RegistroPadrao.h"

#include <functional>

// The registries that find an entry when a box is left rather than on Enter:
// leaving the key box shows the entry of its key, leaving the description box
// the entry of its description, and Enter only moves on. New entries and
// changes go through one procedure that offers to try again after an error;
// the commands act on the entry shown, and a click on a disabled command does
// nothing.
class RegistroBuscaAoSair : public RegistroPadrao {
    Q_OBJECT
public:
    ~RegistroBuscaAoSair() override;

    // Empties the boxes and returns to the window's empty state without moving the focus.
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void TxtChave_KeyPress(int& keyAscii) override;
    void TxtChave_GotFocus() override;
    void TxtDescricao_LostFocus() override;
    void CmdPesquisa_Click() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;

protected:
    // `estadoLimpo`: the state of the empty window (idle, or ready for a new entry).
    RegistroBuscaAoSair(ConfiguracaoRegistro configuracao, EstadoRegistro estadoLimpo, QWidget* parent);

    void confirmaChave() override;
    void confirmaDescricao() override;
    void pesquisaPelaDescricao() override;

    // Shows the entry the lookup picked, if it is stored.
    bool mostraEscolhido();

private:
    void salva(const QString& permissao, const std::function<bool()>& grava);
    bool insereRegistro();
    bool alteraRegistro();
    bool perguntaNovaTentativa(const db::Error& erro);

    EstadoRegistro estadoLimpo_;
};

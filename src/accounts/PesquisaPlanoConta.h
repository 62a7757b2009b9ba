#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the chart of accounts, alphabetical or in the order of
// the chart itself, where every account follows its parent two blanks
// deeper. Only a double click or Enter hands the code back.
class PesquisaPlanoConta : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaPlanoConta(QWidget* parent = nullptr);
    ~PesquisaPlanoConta() override;

    ui::OptionButton* OptAlfa;
    ui::OptionButton* OptCO;

    // The blanks at the start of a line; 0 for an empty or blank line.
    static int EspacosIniciais(const QString& linha);

protected:
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
    void arrumaLinhas(std::vector<std::pair<QStringList, QString>>& linhas) const override;
};

#include "registries/LinhaMostrada.h"

#include "platform/db/Recordset.h"

namespace {

QVariantList camposDa(const db::Recordset& rs, const QStringList& nomes) {
    QVariantList campos;
    if (nomes.isEmpty())
        for (int i = 0; i < rs.fieldCount(); ++i) campos.append(rs.field(i).value());
    for (const QString& nome : nomes) campos.append(rs[nome].value());
    return campos;
}

}  // namespace

void LinhaMostrada::guarda(const db::Recordset& rs, const QString& codigo, const QStringList& campos) {
    guarda(rs, QVariantList{codigo}, campos);
}

void LinhaMostrada::guarda(const db::Recordset& rs, const QVariantList& chave, const QStringList& campos) {
    chave_ = chave;
    nomes_ = campos;
    campos_ = camposDa(rs, nomes_);
}

void LinhaMostrada::esquece() {
    chave_.clear();
    nomes_.clear();
    campos_.clear();
}

LinhaMostrada::Situacao LinhaMostrada::confere(db::Recordset& rs, const QString& indice) const {
    rs.setIndex(indice);
    rs.seek(chave_);
    if (rs.noMatch()) return Situacao::Excluida;
    return camposDa(rs, nomes_) == campos_ ? Situacao::Igual : Situacao::Alterada;
}

#include "registries/LinhaMostrada.h"

#include "platform/db/Recordset.h"

namespace {

QVariantList camposDa(const db::Recordset& rs) {
    QVariantList campos;
    for (int i = 0; i < rs.fieldCount(); ++i) campos.append(rs.field(i).value());
    return campos;
}

}  // namespace

void LinhaMostrada::guarda(const db::Recordset& rs, const QString& codigo) {
    codigo_ = codigo;
    campos_ = camposDa(rs);
}

void LinhaMostrada::esquece() {
    codigo_.clear();
    campos_.clear();
}

LinhaMostrada::Situacao LinhaMostrada::confere(db::Recordset& rs, const QString& indice) const {
    rs.setIndex(indice);
    rs.seek({codigo_});
    if (rs.noMatch()) return Situacao::Excluida;
    return camposDa(rs) == campos_ ? Situacao::Igual : Situacao::Alterada;
}

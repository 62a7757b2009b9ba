#pragma once

#include <QMetaType>
#include <QString>

// The vehicle whose ledger sheet is open, as the sheet's selection window
// shows it: the reports opened from the sheet take it as the property
// "Veiculo" of their window before it is shown.
struct VeiculoDaFicha {
    QString Placa;
    QString Descricao;

    friend bool operator==(const VeiculoDaFicha&, const VeiculoDaFicha&) = default;
};

Q_DECLARE_METATYPE(VeiculoDaFicha)

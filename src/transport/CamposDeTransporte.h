#pragma once

class QLabel;
class QString;

namespace db {
class Recordset;
}
namespace ui {
class MaskEdBox;
class TextBox;
}  // namespace ui

// Boxes that the waybill and the freight letter edit alike.

// The date box when it is left: a date with a two-digit year gets its
// century, any date reads as "dd/mm/yyyy"; one that is no date is reported,
// the box shows its empty mask again and takes the focus back.
void ConfereDataDoDocumento(ui::MaskEdBox& data);

// The vehicle chosen for a trip: a negative ledger balance is shown as a
// warning, and an empty driver box takes the driver whose usual vehicle is
// the plate.
void VerificaSaldoVeiculo(const QString& placa, db::Recordset& motoristas, ui::TextBox& motorista,
                          QLabel& descMotorista);

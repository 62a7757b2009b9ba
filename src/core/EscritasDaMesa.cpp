/*
 * Holds the process's single instance, built on the first call to daMesa.
 */
#include "core/EscritasDaMesa.h"

EscritasDaMesa& EscritasDaMesa::daMesa() {
    static EscritasDaMesa mesa;
    return mesa;
}

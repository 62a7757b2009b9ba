/*
 * Declares the call that registers the receivables windows by name.
 */
#pragma once

void RegistraJanelasReceber();

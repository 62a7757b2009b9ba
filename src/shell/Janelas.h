#pragma once

// Registers the windows of the menus, desk tools, report viewer and backup by name.
void RegistraJanelasShell();

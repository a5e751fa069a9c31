// The Qt widget behind the main window, so the player window's dialogs and
// the playlist window stay in front of the player. Null when the main
// window is not a Qt window (tests).
#pragma once

class CWindow;
class QWidget;

QWidget* MainWidgetOf(CWindow* mainWindow);

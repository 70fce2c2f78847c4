#pragma once
// What a screen reader learns of the colour dialog's two grids of colours, the basic colours
// and the custom ones. Qt draws each grid as one widget with no accessible interface of its
// own, so the arrows and Space in it say nothing; through these each grid is a list of its
// colours, in reading order (row by row):
//
//   WatchColorGrids(dialog);   // before the dialog runs: the grids' cursors are followed
//   QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(basicColours);
//   grid->role()                             // List, named by its label ("Основные цвета")
//   grid->child(1)->text(QAccessible::Name)  // "#ff0000, строка 1, столбец 2"
//   grid->child(0)->state().selected         // true while black is the chosen colour
//   grid->focusChild()                       // the cell under the grid's cursor, while the
//                                            // grid has the focus
// The arrows move the grid's cursor: the reader is told of the newly focused cell. Space (or a
// click) chooses it: the reader is told of the selection. The news goes through the seams
// (ui/seams.h), so a test records it.

class QColorDialog;
class QObject;

namespace tarvola {

// Whether the object is one of the colour dialog's grids (Qt's own class, whose name differs
// between Qt versions).
bool IsColorGrid(const QObject* object);

// Teaches the accessibility layer the grids' interface; once per program, however often called.
void InstallColorGridAccessibility();

// Follows the cursor and the choice of the dialog's grids from now on; a grid's cursor starts
// on its chosen colour (the one the dialog preselected), or on its first cell.
void WatchColorGrids(QColorDialog& dialog);

}  // namespace tarvola

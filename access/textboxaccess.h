#pragma once

// Makes the game's text boxes read whole by a screen reader: Qt reports a text box's text
// attributes as empty runs, one per character, from which Orca assembles the line one character
// short ("Player" for "Player 2", nothing for a one-digit number). Installed once, for every
// QLineEdit of the program.
void installTextBoxAccess();

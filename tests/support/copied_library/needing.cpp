// A library that needs another from its own folder, as the web engine's
// library needs Qt's: its copy in memory finds that folder no more.
int northwiseNeededAnswer();
int northwiseCopiedAnswer() { return northwiseNeededAnswer() + 1; }

// The library the copied one needs, in a folder no search path names.
int northwiseNeededAnswer() { return 41; }

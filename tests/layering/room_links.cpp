// Linked with the whole of one room's library: the link fails when the room
// needs a symbol that only a room above it, or only the program, defines.
int main() { return 0; }

// Placeholder until the runner's resource loading lands.
int main() { return 0; }

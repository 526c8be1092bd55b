# Which build runs on this machine, decided once, the same for setup.sh (what
# it installs) and for every script that builds and runs (common.sh):
#   i686  the shipped 32-bit programs under 32-bit Wine, where the kernel runs
#         32-bit code;
#   x64   elsewhere (kernels without IA-32 emulation), the 64-bit build of the
#         same sources under wine64.
# ZELVIK_ARCH=i686 or x64 chooses outright. ZELVIK_RUNS_32BIT=yes or no stands
# in for the kernel check, to see what the other kind of machine would do.
# Sourced; sets and exports ZELVIK_ARCH.

# Runs a 93-byte i386 Linux program that only exits with 42; the kernel
# refuses it ("Exec format error") where it cannot run 32-bit code. Wine itself
# is no test of that: it may not be installed yet.
kernel_runs_32bit() {
  case ${ZELVIK_RUNS_32BIT:-} in
    yes) return 0 ;;
    no) return 1 ;;
    '') ;;
    *) echo "ZELVIK_RUNS_32BIT is yes or no, not '$ZELVIK_RUNS_32BIT'" >&2; exit 2 ;;
  esac
  local folder status=0
  folder=$(mktemp -d)
  # ELF header, one loadable segment, then: xor ebx,ebx; mov bl,42; xor eax,eax; inc eax; int 0x80.
  local program='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00'
  program+='\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00'
  program+='\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08'
  program+='\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00'
  program+='\x31\xdb\xb3\x2a\x31\xc0\x40\xcd\x80'
  printf "$program" > "$folder/exit42"
  chmod +x "$folder/exit42"
  "$folder/exit42" 2>/dev/null || status=$?
  rm -rf "$folder"
  [ "$status" = 42 ]
}

if [ -z "${ZELVIK_ARCH:-}" ]; then
  if kernel_runs_32bit; then ZELVIK_ARCH=i686; else ZELVIK_ARCH=x64; fi
fi
case $ZELVIK_ARCH in
  i686 | x64) export ZELVIK_ARCH ;;
  *) echo "ZELVIK_ARCH is i686 or x64, not '$ZELVIK_ARCH'" >&2; exit 2 ;;
esac

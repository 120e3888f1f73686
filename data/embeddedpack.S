/* The pack (data/CMakeLists.txt builds it) as read-only data of the executable:
 * zarno_pack_data, its bytes, and zarno_pack_size, their count as a 64-bit integer.
 * ZARNO_PACK_PATH is the quoted path of the pack file. */

#if defined(__APPLE__)
#define ZARNO_SYMBOL(name) _##name
    .const_data
#elif defined(_WIN32)
#define ZARNO_SYMBOL(name) name
    .section .rdata,"dr"
#else
#define ZARNO_SYMBOL(name) name
    .section .rodata.zarno_pack,"a",%progbits
#endif

    .globl ZARNO_SYMBOL(zarno_pack_data)
    .balign 16
ZARNO_SYMBOL(zarno_pack_data):
    .incbin ZARNO_PACK_PATH
ZARNO_SYMBOL(zarno_pack_end):

    .globl ZARNO_SYMBOL(zarno_pack_size)
    .balign 8
ZARNO_SYMBOL(zarno_pack_size):
    .quad ZARNO_SYMBOL(zarno_pack_end) - ZARNO_SYMBOL(zarno_pack_data)

#if defined(__ELF__)
/* No executable stack. */
    .section .note.GNU-stack,"",%progbits
#endif
